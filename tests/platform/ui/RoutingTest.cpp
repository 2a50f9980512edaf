// Notifications reach their handlers by control ID; focus loss only between the dialog's own
// controls; Enter, Escape and the close box.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "TestDialog.h"
#include "tests/support/ScriptedServices.h"

namespace kestrune::test {
namespace {

// Drives a recording dialog with clicks, keys and focus moves, and compares what it logged, in
// order, as strings such as "lost 100". The fixture creates and shows the dialog, requires its
// window to be active and empties the log, so its tests start with the focus on 100 and no events.
// TakeEvents returns the log and clears it, which is why tests also call it just to drop the
// events of their preparation. Two tests do without the fixture: one needs the events of the first
// showing, the other runs its dialogs through DoModal.
class RoutingTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        Show(dialog);
        // Keyboard focus exists only in the active window; without this the focus checks would
        // fail for reasons that have nothing to do with routing.
        ASSERT_TRUE(dialog.Window()->isActiveWindow());
        // Showing the dialog has already logged "gained 100", which is dropped here.
        dialog.TakeEvents();
    }
    // Declared before the dialog, so the test services are installed before it is built and
    // removed only after it is destroyed.
    ScopedTestServices services;
    CRecordingDlg dialog;
};

TEST_F(RoutingTest, CommandsFromButtonsAndMenuItemsShareTheirId) {
    Button(dialog, 200)->click();
    dialog.MenuAction(200)->trigger();
    dialog.MenuAction(210)->trigger();  // greyed: does nothing
    EXPECT_EQ(dialog.TakeEvents(), QStringList({"command 200", "command 200"}));
    // The same item now sends its command, so it was the grey state alone that held it back.
    dialog.EnableMenuItem(210, true);
    dialog.MenuAction(210)->trigger();
    EXPECT_EQ(dialog.TakeEvents(), QStringList({"command 210"}));
}

TEST_F(RoutingTest, SelectionAndClickNotifyOnlyForTheUser) {
    // Changes made by the program log nothing. They also set the starting points, 1 and 2, from
    // which the user's actions below must move the selection.
    dialog.SetSelectedIndex(400, 1);
    dialog.SetSelectedIndex(500, 2);
    dialog.AddString(400, "d");
    EXPECT_TRUE(dialog.TakeEvents().isEmpty());
    EXPECT_EQ(dialog.SelectedIndex(400), 1);

    SendKey(dialog.DropDown(400), Qt::Key_Down);  // the user moves the selection
    EXPECT_EQ(dialog.SelectedIndex(400), 2);
    QListWidget* list = ListBox(dialog, 500);
    // An item view takes its mouse events on the viewport, and visualItemRect is in viewport
    // coordinates, so the click goes there and not to the list itself.
    SendMouse(list->viewport(), QEvent::MouseButtonPress,
              list->visualItemRect(list->item(0)).center());
    SendMouse(list->viewport(), QEvent::MouseButtonRelease,
              list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(dialog.SelectedIndex(500), 0);
    CheckBox(dialog, 300)->click();
    // Unchecks the box silently, so the second click turns it on again: two "clicked-on" entries
    // and none for this call.
    dialog.SetCheck(300, 0);
    CheckBox(dialog, 300)->click();
    // The filter drops the focus events that such user actions can log between these entries.
    EXPECT_EQ(dialog.TakeEvents().filter(QRegularExpression("^(selection|clicked)")),
              QStringList({"selection 400 at 2", "selection 500 at 0", "clicked-on 300", "clicked-on 300"}));
}

TEST_F(RoutingTest, FocusMovesBetweenControlsAreReported) {
    EXPECT_EQ(FocusedControlId(dialog), 100);  // the first tab stop
    SetFocusTo(dialog, 101);
    EXPECT_EQ(dialog.TakeEvents(), QStringList({"lost 100", "gained 101"}));
    SendKeyToFocus(Qt::Key_Tab);
    EXPECT_EQ(FocusedControlId(dialog), 102);
    EXPECT_EQ(dialog.TakeEvents(), QStringList({"lost 101", "gained 102"}));
    Edit(dialog, 100)->setFocus(Qt::MouseFocusReason);  // what a click does
    EXPECT_EQ(dialog.TakeEvents(), QStringList({"lost 102", "gained 100"}));
}

TEST(RoutingStartTest, TheFirstTabStopGainsTheFocusWhenShown) {
    ScopedTestServices services;
    CRecordingDlg dialog;
    dialog.Create();
    // Creating the window gives no control the focus; the event belongs to the showing.
    EXPECT_TRUE(dialog.events.isEmpty());
    Show(dialog);
    EXPECT_EQ(dialog.TakeEvents(), QStringList({"gained 100"}));
}

TEST_F(RoutingTest, AHandlerMovingTheFocusBackMakesTheNewFieldLoseIt) {
    SetFocusTo(dialog, 100);
    bool refusing = false;
    // The handler runs while the focus is on its way to 101 and pulls it back to 100. The flag
    // keeps a loss of 100 reported during that pull from starting another one.
    dialog.onLost = [&](int id) {
        if (id == 100 && !refusing) {
            refusing = true;
            SetFocusTo(dialog, 100);  // back to the refused field
            refusing = false;
        }
    };
    dialog.TakeEvents();
    SendKeyToFocus(Qt::Key_Tab);  // towards 101
    EXPECT_EQ(FocusedControlId(dialog), 100);
    // 101 loses the focus it was just given, before the move back completes.
    EXPECT_EQ(dialog.TakeEvents(), QStringList({"lost 100", "lost 101", "gained 100"}));
}

TEST_F(RoutingTest, ARealMessageBoxIsNoFocusLoss) {
    // Replaces the test services of the fixture, which would answer the message without opening a
    // window.
    InstallServices({});  // the real QMessageBox for this test
    SetFocusTo(dialog, 101);
    dialog.TakeEvents();
    // Once the box is the active window, note where the focus is and press its OK.
    bool sawBox = false;
    int tries = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Waits for the box to become active for 99 timeouts at most, about half a second. After
        // that the code goes on and presses OK all the same, so the blocking MessageBox call below
        // returns and the test fails on sawBox instead of hanging.
        if (!box->isActiveWindow() && ++tries < 100)
            return;
        // Noted before the click, because the click closes the box and the activation changes
        // again.
        sawBox = box->isActiveWindow() && !dialog.Window()->isActiveWindow() &&
                 QApplication::focusWidget() != Edit(dialog, 101);
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    dialog.MessageBox("Look", "Caption");
    EXPECT_TRUE(sawBox);
    dialog.Window()->activateWindow();
    // Activation arrives through the event loop, so events are handled for up to 20 rounds until
    // the dialog is active again.
    for (int i = 0; i < 20 && !dialog.Window()->isActiveWindow(); ++i)
        QApplication::processEvents();
    EXPECT_EQ(FocusedControlId(dialog), 101);
    // Neither the opening of the box nor the return to 101 was logged.
    EXPECT_TRUE(dialog.TakeEvents().isEmpty());
}

TEST_F(RoutingTest, AFocusMoveWhileAnotherWindowIsActiveIsReportedOnReturn) {
    SetFocusTo(dialog, 100);
    dialog.TakeEvents();
    QWidget other;
    other.show();
    other.activateWindow();
    for (int i = 0; i < 20 && !other.isActiveWindow(); ++i)
        QApplication::processEvents();
    ASSERT_FALSE(dialog.Window()->isActiveWindow());
    EXPECT_TRUE(dialog.TakeEvents().isEmpty());  // leaving the window is no loss
    // The dialog's window is not active, so this only chooses the control that will get the focus
    // on return. The move is then reported once, from 100, the last control that had it, to 102.
    SetFocusTo(dialog, 102);
    other.hide();
    dialog.Window()->activateWindow();
    for (int i = 0; i < 20 && !dialog.Window()->isActiveWindow(); ++i)
        QApplication::processEvents();
    EXPECT_EQ(dialog.TakeEvents(), QStringList({"lost 100", "gained 102"}));
}

TEST_F(RoutingTest, EnterSendsTheDefaultCommandOrTheFocusedButtons) {
    SetFocusTo(dialog, 101);
    SendKeyToFocus(Qt::Key_Return);
    SetFocusTo(dialog, 400);
    // The Enter key of the number pad has a key code of its own and must act like Return. The
    // drop-down has no command to send, so the default command 1 goes out.
    SendKeyToFocus(Qt::Key_Enter, Qt::KeypadModifier);
    SetFocusTo(dialog, 200);
    SendKeyToFocus(Qt::Key_Return);
    EXPECT_EQ(dialog.TakeEvents().filter("command"),
              QStringList({"command 1", "command 1", "command 200"}));
    // This dialog only records command 1. An unrouted command 1 ends a dialog, as DialogRunTest
    // below shows.
    EXPECT_FALSE(dialog.IsEnded());
}

TEST_F(RoutingTest, EscapeAndTheCloseBoxEndWithCancel) {
    SetFocusTo(dialog, 100);
    SendKeyToFocus(Qt::Key_Escape);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.Result(), kIdCancel);
    EXPECT_FALSE(dialog.Window()->isVisible());

    // The first dialog has already ended, so the close box needs a fresh one.
    CRecordingDlg second;
    second.Create();
    Show(second);
    second.Window()->close();
    EXPECT_TRUE(second.IsEnded());
    EXPECT_EQ(second.Result(), kIdCancel);
}

TEST(DialogRunTest, DoModalReturnsTheEndResultAndDropsTheWindow) {
    ScopedTestServices services;
    CRecordingDlg dialog;
    dialog.Route(Notification::Command, 200, [&] { dialog.EndDialog(7); });
    // DoModal blocks, so the click is queued beforehand. It runs once the modal loop turns, when
    // the window and its button exist.
    QTimer::singleShot(0, [&] { Button(dialog, 200)->click(); });
    EXPECT_EQ(dialog.DoModal(), 7);
    EXPECT_EQ(dialog.Window(), nullptr);

    // Unrouted command 1 runs the default OnOK: the exchange must succeed before it ends.
    struct CCheckedDlg : CDialog {
        CCheckedDlg() : CDialog(SmallTemplate()) {}
        void DoDataExchange(DataExchange& dx) override {
            // Accepts 1 to 5 only: "9" fails the exchange, shows a message and leaves the dialog
            // open, while "4" is stored in `value` and lets OnOK end it.
            dx.Exchange({SignedField(101, value, ExchangeRange{1, 5})});
        }
        std::int32_t value = 0;
    } checked;
    QTimer::singleShot(0, [&] {
        checked.SetText(101, "9");
        SendCommand(checked, kIdOk);  // refused: stays open
        checked.SetText(101, "4");
        SendCommand(checked, kIdOk);
    });
    EXPECT_EQ(checked.DoModal(), kIdOk);
    EXPECT_EQ(checked.value, 4);
    // The one message comes from the refused "9"; the accepted "4" shows none.
    EXPECT_EQ(services.messages.shown.size(), 1u);
}

}  // namespace
}  // namespace kestrune::test
