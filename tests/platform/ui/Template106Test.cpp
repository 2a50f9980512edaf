// Template 106 and menu 105 built into a window: every control where it belongs, with its kind,
// text and first state.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>
#include <QValidator>
#include <map>

#include "platform/ui/CDialog.h"
#include "platform/ui/DialogButtons.h"
#include "resources/Template106.h"
#include "tests/support/DialogProbes.h"

namespace kestrune {
namespace {

using namespace test;

// Dialog units to pixels with the 6 x 13 base of "MS Sans Serif" 8, rounded to nearest.
int Px(int x) { return (x * 6 + 2) / 4; }
// Adding half the divisor before the integer division rounds halves up for the non-negative values
// used here. Py(12) is 160 / 8 = 20 where the exact value is 19.5, and Px(37) is 224 / 4 = 56
// where it is 55.5.
int Py(int y) { return (y * 13 + 4) / 8; }

// GoogleTest builds a new fixture for each test, so every test meets the dialog in its first state
// and may enable, tick or show things without disturbing the next one.
class Template106Test : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the bodies can use the window
    // without checking again that it was created.
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }
    CDialog dialog{Template106(), &Menu105()};
};

TEST_F(Template106Test, WindowIsFixedSizeWithMinimizeAndCloseOnly) {
    // From the rounding above: (447 * 6 + 2) / 4 = 671 and (308 * 13 + 4) / 8 = 501. The client
    // area is measured, not the window with its frame.
    EXPECT_EQ(Client(dialog)->size(), QSize(671, 501));  // 447 x 308 dialog units
    const Qt::WindowFlags flags = dialog.Window()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::MSWindowsFixedSizeDialogHint);
    // Equal minimum and maximum sizes are what stops resizing on every platform; the hint checked
    // before it affects the window border on Windows only.
    EXPECT_EQ(dialog.Window()->minimumSize(), dialog.Window()->maximumSize());
}

TEST_F(Template106Test, ButtonsStandInTheirColumn) {
    // Only what differs between the buttons is in the table; x, width and height are the same for
    // the whole column. The enabled rows are those that make sense with no character loaded: load,
    // restore and exit.
    struct Row { int id; const char* text; int y; bool enabled; };
    const Row rows[] = {
        {1000, "&Load a save game", 7, true},   {1001, "&Save changes", 30, false},
        {1018, "&Restore backup", 54, true},    {1089, "Ma&ximize all stats", 79, false},
        {1090, "&Maximize all skills", 103, false}, {1091, "Maximize gol&d", 127, false},
        {1092, "Alter &Waypoints and Quests", 151, false}, {1093, "Alter S&kills", 175, false},
        {1180, "Alter &Inventory", 199, false}, {1183, "Alter Mis&cellaneous", 223, false},
        {1181, "E&xit", 275, true},
    };
    for (const Row& row : rows) {
        // The same checks run for every row, so the trace puts the control's id into each failure
        // message; without it a failure would not tell which button is meant.
        SCOPED_TRACE(row.id);
        QPushButton* button = Button(dialog, row.id);
        // A fatal check, because the pointer is dereferenced next. It ends the whole test, so
        // later rows are not looked at once a control is missing.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), row.text);
        // For 1000 this is QRect(506, 11, 155, 34). Position and size are each converted on their
        // own, so an edge is never derived from a rounded neighbour.
        EXPECT_EQ(button->geometry(), QRect(Px(337), Py(row.y), Px(103), Py(21)));
        EXPECT_EQ(button->isEnabled(), row.enabled);
        // isHidden is about the control's own state. isVisible would also be false while the
        // window around it is not shown, and so could not tell this button from the hidden OK
        // below.
        EXPECT_FALSE(button->isHidden());
    }
    QPushButton* ok = Button(dialog, 1);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_EQ(ok->geometry(), QRect(275, 458, 23, 23));  // (183, 282) 15 x 14
    EXPECT_TRUE(ok->isHidden());
    // The dynamic cast proves the type first; the static cast after it is valid only because this
    // check is fatal.
    ASSERT_NE(dynamic_cast<DialogPushButton*>(ok), nullptr);
    EXPECT_TRUE(static_cast<DialogPushButton*>(ok)->DrawnAsDefault());  // a default push button
}

TEST_F(Template106Test, EditsHaveTheirPlaceAndStyle) {
    // Heights are all 12 units and so not in the table. The digits flag says whether the edit must
    // have a validator; the two edits without one hold the name and the title line's text area at
    // 1003 and 1002.
    struct Row { int id; int x, y, w; bool digits; };
    const Row rows[] = {
        {1004, 134, 205, 37, true}, {1015, 69, 221, 102, true}, {1005, 134, 237, 37, true},
        {1007, 134, 252, 37, true}, {1008, 134, 268, 37, true}, {1006, 134, 284, 37, true},
        {1016, 246, 125, 80, true}, {1017, 246, 140, 80, true}, {1010, 246, 172, 37, true},
        {1009, 289, 172, 37, true}, {1012, 246, 188, 37, true}, {1011, 289, 188, 37, true},
        {1014, 246, 205, 37, true}, {1013, 289, 205, 37, true}, {1023, 289, 221, 37, true},
        {1024, 289, 237, 37, true}, {1003, 69, 125, 102, false}, {1002, 69, 109, 257, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        QLineEdit* edit = Edit(dialog, row.id);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->geometry(), QRect(Px(row.x), Py(row.y), Px(row.w), Py(12)));
        EXPECT_FALSE(edit->isEnabled());
        // Checked in both directions: a digits edit must have a validator, and a free text edit
        // must have none, or letters could be refused there.
        EXPECT_EQ(edit->validator() != nullptr, row.digits);
        if (row.digits) {
            // validate takes its text and cursor position by non-const reference, hence the named
            // variables. The answer has to be Invalid and not Intermediate, since a line edit
            // still accepts typing that is merely Intermediate.
            QString typed = QStringLiteral("12a");
            int pos = 3;
            EXPECT_EQ(edit->validator()->validate(typed, pos), QValidator::Invalid);
        }
    }
    // Read-only is separate from disabled: 1002 must stay closed to typing even after it is
    // enabled, while 1003 becomes editable then.
    EXPECT_TRUE(Edit(dialog, 1002)->isReadOnly());
    EXPECT_FALSE(Edit(dialog, 1003)->isReadOnly());
    EXPECT_EQ(Edit(dialog, 1003)->maxLength(), 15);
}

TEST_F(Template106Test, DropDownsAndCheckBoxes) {
    struct Row { int id; int y; QStringList items; };
    const Row rows[] = {
        {1094, 140, {"1", "2", "3", "4"}},
        {1019, 156, {"Amazon", "Sorceress", "Necromancer", "Paladin", "Barbarian"}},
        {1020, 172, {"Rogue Encampment", "Lut Gholein", "Kurast Docks", "Pandemonium Fortress"}},
        {1095, 188, {"Non-Hardcore, never died", "Living Hardcore", "Non-Hardcore, has died",
                     "Dead Hardcore"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        QComboBox* combo = dialog.DropDown(row.id);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->pos(), QPoint(Px(69), Py(row.y)));
        // Only position and width are compared; the height of a drop-down is not fixed by this
        // test.
        EXPECT_EQ(combo->width(), Px(102));
        EXPECT_FALSE(combo->isEditable());
        EXPECT_FALSE(combo->isEnabled());
        QStringList items;
        // The items are read through the dialog's own calls, so ItemCount and ItemText are tested
        // along with the template's lists, order included.
        for (int i = 0; i < dialog.ItemCount(row.id); ++i)
            items << ItemText(dialog, row.id, i);
        EXPECT_EQ(items, row.items);
        // -1 means nothing is selected. A QComboBox without placeholder text selects its first
        // item when that is added to an empty list, so the selection has to be cleared after
        // filling.
        EXPECT_EQ(dialog.SelectedIndex(row.id), -1);
    }
    struct Box { int id; const char* text; int y; };
    // The rows are spelled Box{...} because a range-for over a braced list needs elements whose
    // type can be deduced.
    for (const Box& box : {Box{1021, "Stat points to allocate?", 221},
                           Box{1022, "Skill points to allocate?", 237}}) {
        QCheckBox* check = CheckBox(dialog, box.id);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->text(), box.text);
        EXPECT_EQ(check->geometry(), QRect(Px(181), Py(box.y), Px(101), Py(8)));
        EXPECT_FALSE(check->isEnabled());
        EXPECT_EQ(dialog.Check(box.id), 0);
    }
}

// A check box is the whole rectangle of its template, 101 x 8 dialog units = 152 x 13 pixels:
// a click anywhere in it toggles it, and its box is drawn inside it.
TEST_F(Template106Test, CheckBoxesAreTheirWholeRectangle) {
    // Shown first, so that mapToGlobal below gives positions in a window that is really placed.
    Show(dialog);
    for (int id : {1021, 1022}) {
        SCOPED_TRACE(id);
        // The boxes start disabled, and a disabled widget ignores mouse events, so no click would
        // toggle them.
        dialog.EnableControl(id, true);
        auto* box = dynamic_cast<DialogCheckBox*>(CheckBox(dialog, id));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->size(), QSize(152, 13));
        EXPECT_TRUE(box->rect().contains(box->IndicatorRect()));
        EXPECT_EQ(box->IndicatorRect().height(), 13);
        // Points near two opposite corners and one far to the right in the middle row. The last
        // pixel of a 152 x 13 rectangle is (151, 12), so (150, 11) is just inside.
        for (const QPoint at : {QPoint(150, 11), QPoint(1, 1), QPoint(140, 6)}) {
            // Read anew for each point, because every click starts from the state the one before
            // it left.
            const int before = dialog.Check(id);
            // A button toggles on a release that follows a press inside it, so both events are
            // needed, in this order. The release carries no held buttons, as in a real click.
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent event(type, QPointF(at), QPointF(box->mapToGlobal(at)), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(box, &event);
            }
            EXPECT_NE(dialog.Check(id), before) << at.x() << "," << at.y();
        }
    }
}

TEST_F(Template106Test, LabelsHeadsAndLinks) {
    // The labels are looked up by text, as the table has no ids for them; the first match wins.
    // The return type is written out because QLabel* and nullptr would not deduce to one type.
    auto labelAt = [&](const QString& text) -> QLabel* {
        for (QLabel* label : Client(dialog)->findChildren<QLabel*>())
            if (label->text() == text)
                return label;
        return nullptr;
    };
    struct Label { const char* text; int x, y, w; };
    const Label labels[] = {
        {"Filename", 7, 111, 56}, {"Name", 7, 127, 56}, {"Title", 7, 142, 56},
        {"Class", 7, 158, 56}, {"Location", 7, 174, 56}, {"Hardcore Mode", 7, 190, 56},
        {"Level", 7, 207, 56}, {"Experience", 7, 223, 56}, {"Strength", 7, 239, 56},
        {"Dexterity", 7, 254, 56}, {"Vitality", 7, 270, 56}, {"Energy", 7, 286, 56},
        {"Gold on person", 181, 127, 56}, {"Gold in stash", 181, 142, 56},
        {"Life", 181, 174, 56}, {"Mana", 181, 190, 56}, {"Stamina", 181, 207, 56},
        {"Current", 246, 160, 37}, {"Max", 289, 160, 37},
        {"Programming:", 113, 7, 77}, {"Save game mapping:", 113, 19, 77},
        {"Testing:", 113, 47, 77}, {"HTML Help file:", 113, 59, 77},
    };
    for (const Label& l : labels) {
        SCOPED_TRACE(l.text);
        QLabel* label = labelAt(l.text);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), QRect(Px(l.x), Py(l.y), Px(l.w), Py(8)));
    }
    // Used without a null check: the loop above has already ended the test if either label is
    // missing.
    EXPECT_TRUE(labelAt("Current")->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(labelAt("Max")->alignment() & Qt::AlignHCenter);

    QLabel* logo = dialog.Static(1096);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->pos(), QPoint(Px(7), Py(7)));
    EXPECT_EQ(logo->pixmap().size(), QSize(141, 66));  // 94 x 41 dialog units
    QLabel* small = dialog.Static(1097);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->pos(), QPoint(Px(113), Py(75)));
    EXPECT_FALSE(small->pixmap().isNull());
    EXPECT_EQ(dialog.Static(1098)->geometry(), QRect(Px(143), Py(81), Px(176), Py(8)));
    EXPECT_EQ(dialog.Static(1099)->geometry(), QRect(Px(198), Py(7), Px(133), Py(8)));
    EXPECT_EQ(dialog.Text(1100), "Read Help file");
    EXPECT_EQ(dialog.Static(1100)->geometry(), QRect(Px(223), Py(275), Px(103), Py(21)));
    EXPECT_TRUE(dialog.Static(1100)->alignment() & Qt::AlignHCenter);
}

TEST_F(Template106Test, Menu105) {
    QMenuBar* bar = MenuBar(dialog);
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> popups = bar->actions();
    // Fatal, because the popups are indexed from 0 to 2 below.
    ASSERT_EQ(popups.size(), 3);
    EXPECT_EQ(popups[0]->text(), "&File");
    EXPECT_EQ(popups[1]->text(), "&Edit");
    EXPECT_EQ(popups[2]->text(), "&Help");
    EXPECT_TRUE(IsMenuPopupEnabled(dialog, 0));
    EXPECT_FALSE(IsMenuPopupEnabled(dialog, 1));
    EXPECT_TRUE(IsMenuPopupEnabled(dialog, 2));

    // Separators become "-", so the lists below fix the grouping of the entries as well as their
    // order.
    auto itemTexts = [](QAction* popup) {
        QStringList texts;
        for (QAction* item : popup->menu()->actions())
            texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
        return texts;
    };
    EXPECT_EQ(itemTexts(popups[0]), QStringList({"&Open character", "Recent &characters", "Reload from &disk",
                                                 "&Save character", "Save character &as...", "&Restore character", "&Exit"}));
    // The recent characters are a popup of their own, filled by the window.
    ASSERT_NE(dialog.SubMenu(ids106::kRecentMenu), nullptr);
    // An ordinary entry has no popup of its own, so asking for one must give null.
    EXPECT_EQ(dialog.SubMenu(ids106::kLoad), nullptr);
    EXPECT_FALSE(IsMenuItemEnabled(dialog, ids106::kReload));  // nothing loaded to read again
    EXPECT_EQ(itemTexts(popups[1]),
              QStringList({"Ma&ximize all stats", "&Maximize all skills", "Maximize gol&d", "-",
                           "Alter &Waypoints and Quests", "Alter S&kills", "Alter &Inventory",
                           "Alter Mis&cellaneous", "-", "&Undo", "&Redo"}));
    EXPECT_EQ(itemTexts(popups[2]), QStringList({"HTM&L help"}));
    // Menu entries share their ids with controls of the template, such as 1000 with the load
    // button and 1100 with the help text, and start in the same state as those buttons.
    for (int id : {1000, 1018, 1181, 1100})
        EXPECT_TRUE(IsMenuItemEnabled(dialog, id)) << id;
    EXPECT_FALSE(IsMenuItemEnabled(dialog, 1001));
    EXPECT_FALSE(IsMenuItemEnabled(dialog, ids106::kSaveAs));
    EXPECT_EQ(dialog.MenuAction(1093)->text(), "Alter S&kills");
    // Undo and Redo start greyed: there is nothing to take back.
    EXPECT_FALSE(IsMenuItemEnabled(dialog, ids106::kUndo));
    EXPECT_FALSE(IsMenuItemEnabled(dialog, ids106::kRedo));

    // The standard keys, shown beside the entries; the other entries have none.
    const std::map<int, QKeySequence> keys = {
        {1000, QKeySequence(Qt::CTRL | Qt::Key_O)},  {1001, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {1181, QKeySequence(Qt::CTRL | Qt::Key_Q)},  {1100, QKeySequence(Qt::Key_F1)},
        {ids106::kReload, QKeySequence(Qt::CTRL | Qt::Key_R)},
        {ids106::kUndo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {ids106::kRedo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {ids106::kSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
    };
    for (QAction* popup : popups)
        for (QAction* item : popup->menu()->actions()) {
            if (item->isSeparator()) continue;
            // The id comes from the action's data, so each action has to carry its command there.
            // An entry without data reads as 0, which is not in the map, and is then expected to
            // have no shortcut.
            const auto key = keys.find(item->data().toInt());
            // An entry missing from the map must have an empty shortcut, so giving a menu entry a
            // new key means adding it to the map too. Only entries directly in a popup are
            // visited, not those inside the recent characters.
            EXPECT_EQ(item->shortcut(), key == keys.end() ? QKeySequence() : key->second) << item->text().toStdString();
        }
}

}  // namespace
}  // namespace kestrune
