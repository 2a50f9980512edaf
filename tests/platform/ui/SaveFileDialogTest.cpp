// The file dialog asked for a name to save to: the toolkit's save dialog, which takes a name
// that exists without a question of its own (the caller asks, naming the backup it makes).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/ui/FileDialogs.h"

namespace kestrune {
namespace {

TEST(SaveFileDialogTest, ANameThatExistsIsHandedBackWithoutTheDialogsOwnQuestion) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString taken = root.filePath("Taken.d2s");
    QFile file(taken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();

    OpenFileRequest request;
    request.forSaving = true;
    request.folder = root.path();
    request.filter = "Diablo 2 save games (*.d2s)|*.d2s||";
    request.defaultExtension = "d2s";
    bool seen = false;
    auto* poll = new QTimer;
    int tries = 0;
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (++tries > 400) poll->stop();
            return;
        }
        poll->stop();
        seen = true;
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->defaultSuffix(), "d2s");
        // Without the option the dialog would ask about the file itself: never accept then.
        if (!dialog->testOption(QFileDialog::DontConfirmOverwrite)) {
            ADD_FAILURE() << "the dialog would ask about a file that exists";
            dialog->reject();
            return;
        }
        dialog->selectFile(taken);
        QMetaObject::invokeMethod(dialog, "accept");  // as its Save button does
    });
    poll->start(5);
    const auto chosen = QtFileDialogs().OpenFile(request);
    delete poll;
    EXPECT_TRUE(seen);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path, taken);
}

}  // namespace
}  // namespace kestrune
