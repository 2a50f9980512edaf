// Lists with item data, drop-down sizing, check states, menus and icons by ID.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QWheelEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMenuBar>

#include "TestDialog.h"
#include "platform/ui/ComboSizing.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ResourceImages.h"
#include "tests/support/ScriptedServices.h"

namespace kestrune::test {
namespace {

// The drop-down 400 and the list 500 must behave alike through the same calls. Adding returns the
// new item's index and leaves the selection at -1; asking for the data of index 5, past the two
// items, gives 0.
TEST(ControlsTest, ListsKeepItemDataAndNeverSelectByAdding) {
    ScopedTestServices services;
    CRecordingDlg dialog;
    dialog.Create();
    for (int id : {400, 500}) {
        SCOPED_TRACE(id);
        dialog.ResetContent(id);
        EXPECT_EQ(dialog.ItemCount(id), 0);
        EXPECT_EQ(dialog.AddString(id, "first"), 0);
        EXPECT_EQ(dialog.AddString(id, "second"), 1);
        dialog.SetItemData(id, 1, 0x1234u);
        EXPECT_EQ(dialog.SelectedIndex(id), -1);
        dialog.SetSelectedIndex(id, 1);
        EXPECT_EQ(dialog.SelectedIndex(id), 1);
        EXPECT_EQ(ItemData(dialog, id, dialog.SelectedIndex(id)), 0x1234u);
        EXPECT_EQ(dialog.Text(id), "second");
        EXPECT_EQ(ItemData(dialog, id, 5), 0u);
        dialog.SetSelectedIndex(id, -1);
        EXPECT_EQ(dialog.SelectedIndex(id), -1);
    }
    // Selecting from code must not be reported as if the user had done it, so nothing was recorded
    // for either list.
    EXPECT_TRUE(dialog.events.isEmpty());
}

// Only a drop-down list the user is working with follows the mouse wheel.
TEST(ControlsTest, TheWheelChangesOnlyTheDropDownThatHasTheFocus) {
    ScopedTestServices services;
    CRecordingDlg dialog;
    dialog.Create();
    Show(dialog);
    dialog.SetSelectedIndex(400, 0);
    QComboBox* combo = dialog.DropDown(400);
    // One notch of the wheel towards the user: 120 eighths of a degree, negative for down, which
    // moves a selection to the next item. sendEvent returns after the event was handled, so the
    // result can be checked at once.
    const auto turn = [&] {
        const QPointF at(combo->width() / 2.0, combo->height() / 2.0);
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
    };

    // With the focus in the edit, the wheel must neither change the selection nor pull the focus
    // over to the drop-down.
    SetFocusTo(dialog, 100);
    turn();
    EXPECT_EQ(dialog.SelectedIndex(400), 0);
    EXPECT_EQ(FocusedControlId(dialog), 100);
    EXPECT_FALSE(dialog.TakeEvents().contains(QStringLiteral("selection 400")));

    SetFocusTo(dialog, 400);
    turn();
    EXPECT_EQ(dialog.SelectedIndex(400), 1);
}

TEST(ControlsTest, SizeComboDropDownShowsThatManyLines) {
    ScopedTestServices services;
    CRecordingDlg dialog;
    dialog.Create();
    Show(dialog);
    QComboBox* combo = dialog.DropDown(400);
    // Eight more items make the list longer than the four lines asked for, so the limit has
    // something to cut off.
    for (int i = 0; i < 8; ++i)
        dialog.AddString(400, QStringLiteral("item %1").arg(i));
    const QRect before = combo->geometry();
    const int height = SizeComboDropDown(combo, 4);
    EXPECT_EQ(combo->geometry(), before);  // place and width stay
    EXPECT_EQ(combo->maxVisibleItems(), 4);
    // The returned height covers the closed control, the lines and 8 pixels more: a control 24
    // high with a font 15 high gives 24 + 4 * 15 + 8 = 92.
    EXPECT_EQ(height, combo->height() + 4 * QFontMetrics(combo->font()).height() + 8);
    EXPECT_EQ(DroppedHeight(combo), height);

    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const int rowHeight = view->sizeHintForRow(0);
    // Four whole rows must fit but not a fifth: with rows 17 high, the view is at least 68 and
    // less than 85.
    EXPECT_GE(view->height(), 4 * rowHeight);
    EXPECT_LT(view->height(), 5 * rowHeight);
    combo->hidePopup();
}

TEST(ControlsTest, ChecksMenusIconsAndFonts) {
    ScopedTestServices services;
    CRecordingDlg dialog;
    dialog.Create();
    // In this order each state differs from the one before it, so a call that did nothing would
    // show.
    for (int state : {1, 2, 0})  {
        dialog.SetCheck(300, state);
        EXPECT_EQ(dialog.Check(300), state);
    }
    EXPECT_FALSE(IsMenuPopupEnabled(dialog, 1));
    dialog.EnableMenuPopup(1, true);
    EXPECT_TRUE(IsMenuPopupEnabled(dialog, 1));
    dialog.EnableMenuItem(200, false);
    EXPECT_FALSE(IsMenuItemEnabled(dialog, 200));
    EXPECT_FALSE(MenuBar(dialog)->isNativeMenuBar());

    // The two pictures have sharp copies for scaled screens, of the same size on the screen.
    for (int bitmap : {103, 104}) {
        const QPixmap plain = LoadBitmap(bitmap, 1), sharp = LoadBitmap(bitmap, 2);
        // A null picture has size 0 by 0, and twice that is still 0 by 0, so the size checks below
        // would pass without this one.
        ASSERT_FALSE(plain.isNull()) << bitmap;
        EXPECT_EQ(plain.devicePixelRatio(), 1.0) << bitmap;
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0) << bitmap;
        EXPECT_EQ(sharp.size(), plain.size() * 2) << bitmap;
        // Pixels divided by the ratio: a plain picture of 100 by 40 needs a sharp one of 200 by
        // 80, which again takes up 100 by 40.
        EXPECT_EQ(sharp.deviceIndependentSize().toSize(), plain.size()) << bitmap;
    }
    EXPECT_TRUE(LoadBitmap(999, 2).isNull());
    EXPECT_FALSE(LoadIcon(115).isNull());
    EXPECT_FALSE(LoadIcon(102).isNull());
    EXPECT_TRUE(LoadIcon(999).isNull());
    EXPECT_FALSE(ApplicationIcon().isNull());
    dialog.SetIcon(LoadIcon(115), true);
    EXPECT_FALSE(dialog.Window()->windowIcon().isNull());

    // The weight is taken out of the face name and set on the font. family() gives the name asked
    // for, not the font found for it, so this holds where Arial is not installed.
    const QFont bold = MakeFont("Arial Bold", 10);
    EXPECT_EQ(bold.family(), "Arial");
    EXPECT_TRUE(bold.bold());
    EXPECT_EQ(bold.pointSize(), 10);
    const QFont missing = MakeFont("No Such Face", 14);
    // A face that does not exist is replaced by another, and the point size must still apply to
    // the replacement: 14 points come out taller than 8.
    EXPECT_GT(QFontMetrics(missing).height(), QFontMetrics(MakeFont("No Such Face", 8)).height());
}

TEST(ControlsTest, MultilineEditAndFrame) {
    ScopedTestServices services;
    CRecordingDlg dialog;
    dialog.Create();
    QPlainTextEdit* info = MultilineEdit(dialog, 700);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isReadOnly());
    EXPECT_EQ(info->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The edit holds two blocks, one for each line, and Text gives the line break back as \r\n,
    // although Qt itself joins blocks with \n alone.
    dialog.SetText(700, "Skill: Jab\r\nPrerequisites: None");
    EXPECT_EQ(info->blockCount(), 2);
    EXPECT_EQ(dialog.Text(700), "Skill: Jab\r\nPrerequisites: None");

    // The frame lies behind the controls it surrounds and lets clicks through.
    QGroupBox* frame = GroupBox(dialog, 800);
    ASSERT_NE(frame, nullptr);
    // Qt keeps child widgets in stacking order, so the first child is the one at the bottom.
    EXPECT_EQ(Client(dialog)->children().first(), frame);
    EXPECT_TRUE(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
    // childAt passes over widgets that are transparent to the mouse, so the point in the middle of
    // the edit finds the edit and not the frame.
    EXPECT_EQ(Client(dialog)->childAt(Edit(dialog, 100)->geometry().center()), Edit(dialog, 100));
}

}  // namespace
}  // namespace kestrune::test
