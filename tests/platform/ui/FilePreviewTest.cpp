// The preview beside the file list of the toolkit's own file dialog.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <memory>

#include "platform/ui/FileDialogs.h"

namespace kestrune {
namespace {

TEST(FilePreviewTest, ShowsTheSelectedFileAndNothingForAFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("Bob.d2s.bak0003");
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();

    QFileDialog dialog;
    OpenFileRequest request;
    request.previewName = "Selected backup";
    request.preview = [](const QString& path) { return "holds " + QFileInfo(path).fileName(); };
    QPlainTextEdit* preview = AddPreview(dialog, request);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_TRUE(dialog.isAncestorOf(preview));
    EXPECT_TRUE(preview->isReadOnly());
    EXPECT_EQ(preview->accessibleName(), "Selected backup");

    // Every control of the dialog has a name of its own (the toolkit names all but its lists).
    for (QWidget* control : dialog.findChildren<QWidget*>())
        if ((control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(&dialog)) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(face, nullptr);
            EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << control->objectName().toStdString();
        }
    EXPECT_EQ(dialog.findChild<QWidget*>("lookInCombo")->accessibleName(), "Look in");
    EXPECT_EQ(dialog.findChild<QWidget*>("fileTypeCombo")->accessibleName(), "Files of type");

    emit dialog.currentChanged(file);
    EXPECT_EQ(preview->toPlainText(), "holds Bob.d2s.bak0003");
    emit dialog.currentChanged(folder.path());
    EXPECT_EQ(preview->toPlainText(), "");

    // A name typed into the file name's edit, in the dialog's folder.
    dialog.setDirectory(folder.path());
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText("Bob.d2s.bak0003");
    EXPECT_EQ(preview->toPlainText(), "holds Bob.d2s.bak0003");
    name->setText("Bob.d2s.bak000");
    EXPECT_EQ(preview->toPlainText(), "");
}

// The preview takes a column of its own: the dialog grows by it, and its lists keep the width
// they have without it, so the folder and the filter stay readable.
TEST(FilePreviewTest, TheDialogGrowsByThePreviewAndItsListsKeepTheirWidth) {
    const auto shown = [](bool withPreview) {
        auto dialog = std::make_unique<QFileDialog>();
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setNameFilters({"Diablo 2 save game backups (*.d2s.bak*)"});
        if (withPreview) {
            OpenFileRequest request;
            request.preview = [](const QString&) { return QString(); };
            AddPreview(*dialog, request);
        }
        dialog->show();
        QCoreApplication::processEvents();
        return dialog;
    };
    const auto plain = shown(false), previewed = shown(true);
    const auto* preview = previewed->findChild<QPlainTextEdit*>("preview");
    ASSERT_NE(preview, nullptr);
    EXPECT_GE(previewed->width(), plain->width() + preview->minimumWidth());
    for (const char* list : {"lookInCombo", "fileTypeCombo"}) {
        const auto* withPreview = previewed->findChild<QComboBox*>(list);
        EXPECT_GE(withPreview->width(), plain->findChild<QComboBox*>(list)->width()) << list;
    }
    const auto* filter = previewed->findChild<QComboBox*>("fileTypeCombo");
    EXPECT_GE(filter->width(), filter->sizeHint().width());
}

// The accept button says what choosing the file does ("Restore"), the title what the dialog is for.
TEST(FilePreviewTest, TheAcceptButtonAndTitleAreTheRequests) {
    OpenFileRequest request;
    request.title = "Restore backup";
    request.acceptLabel = "Restore";
    request.preview = [](const QString&) { return QString(); };
    QString accept, title;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
            if (QPushButton* open = buttons->button(QDialogButtonBox::Open)) accept = open->text();
        dialog->reject();
    });
    EXPECT_FALSE(QtFileDialogs().OpenFile(request).has_value());
    EXPECT_EQ(title, "Restore backup");
    EXPECT_EQ(accept, "Restore");
}

}  // namespace
}  // namespace kestrune
