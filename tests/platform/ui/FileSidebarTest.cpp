// Named save folders in the sidebar of the toolkit's file dialog.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>

#include "platform/ui/FileDialogs.h"

namespace kestrune {
namespace {

TEST(FileSidebarTest, SaveFoldersAreOfferedByNameAndLeaveTheSidebarAsItWas) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Two save folders alike in name: the sidebar alone would show "Diablo II" twice.
    const QString lutris = root.filePath("Games/diablo-ii/drive_c/Saved Games/Diablo II");
    const QString bottles = root.filePath("bottles/Diablo/drive_c/Saved Games/Diablo II");
    ASSERT_TRUE(QDir().mkpath(lutris));
    ASSERT_TRUE(QDir().mkpath(bottles));

    QFileDialog dialog;
    const QList<QUrl> own = {QUrl::fromLocalFile(QDir::homePath())};
    dialog.setSidebarUrls(own);
    AddSidebarPlaces(dialog, {{"Lutris: diablo-ii", lutris}, {"Bottles: Diablo", bottles + "/"}});
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.sidebarUrls(), (QList<QUrl>{own[0], QUrl::fromLocalFile(lutris), QUrl::fromLocalFile(bottles)}));

    auto* sidebar = dialog.findChild<QListView*>("sidebar");
    ASSERT_NE(sidebar, nullptr);
    QAbstractItemModel* model = sidebar->model();
    ASSERT_EQ(model->rowCount(), 3);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(sidebar);
    ASSERT_NE(list, nullptr);
    const struct {
        int row;
        QString shown;
        QString tip;
    } rows[] = {
        {0, QDir(QDir::homePath()).dirName(), QDir::homePath()},
        {1, "Lutris: diablo-ii", lutris},
        {2, "Bottles: Diablo", bottles},
    };
    for (const auto& r : rows) {
        const QModelIndex entry = model->index(r.row, 0);
        EXPECT_EQ(SidebarText(entry), r.shown) << r.row;
        EXPECT_EQ(QDir::fromNativeSeparators(entry.data(Qt::ToolTipRole).toString()), r.tip) << r.row;
        // What a screen reader says for the entry.
        QAccessibleInterface* cell = list->child(r.row);
        ASSERT_NE(cell, nullptr) << r.row;
        EXPECT_EQ(cell->text(QAccessible::Name), r.shown) << r.row;
    }

    EXPECT_GE(sidebar->minimumWidth(), sidebar->fontMetrics().horizontalAdvance("Lutris: diablo-ii"))
        << "the names fit";

    // Choosing an entry opens its folder.
    sidebar->setCurrentIndex(model->index(2, 0));
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(bottles).canonicalPath());

    // When the dialog ends the toolkit would keep its sidebar for every later dialog: it gets
    // its own entries back first.
    dialog.reject();
    EXPECT_EQ(dialog.sidebarUrls(), own);
}

TEST(FileSidebarTest, NoPlacesLeaveTheDialogAlone) {
    QFileDialog dialog;
    AddSidebarPlaces(dialog, {});
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontUseNativeDialog));
}

}  // namespace
}  // namespace kestrune
