// The system menu model by position, and the minimize / restore notifications that keep it.
#include <gtest/gtest.h>

#include "TestDialog.h"
#include "tests/support/ScriptedServices.h"

namespace kestrune::test {
namespace {

QStringList Describe(const SystemMenu& menu) {
    QStringList entries;
    for (const SystemMenu::Entry& e : menu.Entries())
        entries << (e.separator ? QStringLiteral("-") : e.text.section('\t', 0, 0).remove('&')) +
                       (e.greyed ? QStringLiteral(" (grey)") : QString());
    return entries;
}

TEST(SystemMenuTest, StandardMenuWorkedByPosition) {
    SystemMenu menu;
    EXPECT_EQ(Describe(menu), QStringList({"Restore", "Move", "Size", "Minimize", "Maximize", "-",
                                           "Close"}));
    // The main window's reduction: delete 2, 3, 3, grey 0.
    EXPECT_TRUE(menu.DeleteAt(2));
    EXPECT_TRUE(menu.DeleteAt(3));
    EXPECT_TRUE(menu.DeleteAt(3));
    EXPECT_TRUE(menu.SetGreyedAt(0, true));
    EXPECT_EQ(Describe(menu), QStringList({"Restore (grey)", "Move", "Minimize", "Close"}));
    EXPECT_EQ(menu.CommandAt(2), SystemCommand::Minimize);
    EXPECT_EQ(menu.PositionOf(SystemCommand::Close), 3);
    EXPECT_FALSE(menu.IsAvailable(SystemCommand::Restore));
    EXPECT_TRUE(menu.IsAvailable(SystemCommand::Move));
    EXPECT_FALSE(menu.IsAvailable(SystemCommand::Size));
    // Positions that do not exist change nothing.
    EXPECT_FALSE(menu.DeleteAt(4));
    EXPECT_FALSE(menu.SetGreyedAt(-1, true));
    EXPECT_FALSE(menu.IsGreyedAt(9));
    EXPECT_EQ(menu.Count(), 4);
}

// Keeps the rule of the main window: Restore only while minimized, Move and Minimize only not.
class CMinimizingDlg : public CRecordingDlg {
public:
    void OnSystemCommand(SystemCommand command) override {
        commands.push_back(command);
        const bool minimize = command == SystemCommand::Minimize;
        if (minimize || command == SystemCommand::Restore) {
            SystemMenuModel().SetGreyedAt(0, !minimize);
            SystemMenuModel().SetGreyedAt(1, minimize);
            SystemMenuModel().SetGreyedAt(2, minimize);
        }
    }
    std::vector<SystemCommand> commands;
};

TEST(SystemMenuTest, MinimizeAndRestoreReachTheDialogOnce) {
    ScopedTestServices services;
    CMinimizingDlg dialog;
    dialog.Create();
    Show(dialog);
    dialog.Window()->showMinimized();
    EXPECT_TRUE(dialog.Window()->isMinimized());
    EXPECT_TRUE(dialog.SystemMenuModel().IsGreyedAt(1));
    EXPECT_FALSE(dialog.SystemMenuModel().IsGreyedAt(0));
    // Restored by the window manager rather than the menu.
    dialog.Window()->showNormal();
    EXPECT_FALSE(dialog.SystemMenuModel().IsGreyedAt(2));
    EXPECT_TRUE(dialog.SystemMenuModel().IsGreyedAt(0));
    EXPECT_EQ(dialog.commands,
              std::vector<SystemCommand>({SystemCommand::Minimize, SystemCommand::Restore}));
    dialog.Window()->close();  // the close box
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.Result(), kIdCancel);
}

}  // namespace
}  // namespace kestrune::test
