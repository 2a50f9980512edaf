// The preview beside the file list of the toolkit's own file dialog.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTemporaryDir>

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
}

}  // namespace
}  // namespace kestrune
