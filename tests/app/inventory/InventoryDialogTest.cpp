// The inventory dialog and the gem-conversion dialog on real widgets: what they show and
// enable, their messages, and what reaches the main window on OK and on Cancel.
#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include "app/inventory/CGemConvertDlg.h"
#include "app/inventory/CInventoryDlg.h"
#include "charfile/ReadCharacter.h"
#include "resources/Template110.h"
#include "resources/Template111.h"
#include "tests/app/CutOffTexts.h"
#include "tests/app/EditorTestSupport.h"

namespace kestrune::test {
namespace {

using namespace sample;
namespace i110 = ids110;
namespace i111 = ids111;

// Plain type numbers, as the sample item builders take them. List data and conversion results hold
// another form, so expectations on those go through RecordForm().
constexpr std::uint16_t kRuby = 338, kTopaz = 323, kMinorHealing = 346;

// Seven items: two equipped, one in the Belt, two in the Backpack, two in the Stash. The same
// potion lies in three of those places (1 + 2 + 1 = 4), so tests can tell a total for a type from
// a count for a place. Changing this list shifts the numbers expected in nearly every test here.
SampleCharacter Stocked() {
    SampleCharacter c;
    c.name = "Stocked";
    // The Head item holds two gems of one type and one of another, which gives a gem count of 3.
    // The Left Hand item has durability 10 of 20 and no gems.
    c.items = {SocketedItem(kSlotHead, 1030, {kRuby, kRuby, kTopaz}), EquippedItem(kSlotLeftHand, 1040, 10, 20),
               BeltPotion(kMinorHealing), BackpackItem(kMinorHealing), BackpackItem(kMinorHealing),
               StashItem(kMinorHealing), StashItem(289)};
    return c;
}

// The state comes from a built file image through the real reader, so the dialog sees what a
// loaded character would give it. ReadCharacter returns an empty optional on success. EXPECT is
// used because ASSERT cannot appear in a function that returns a value.
CharacterState Loaded(const SampleCharacter& c) {
    CharacterState state = NewCharacterState();
    EXPECT_FALSE(ReadCharacter(state, BuildCharacterFile(c)).has_value());
    return state;
}

// What a screen reader announces for the control.
QString AccessibleName(QWidget* widget) {
    // Qt may have no interface for the widget, for instance when it is null. The empty string
    // returned then makes the callers' name checks fail instead of crashing the test.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// A failed ASSERT in here leaves only this helper; the calling test runs on. The focus moves
// before the row does, so an edit that had the focus is left before the selection changes.
void SelectRow(CDialog& dialog, int id, int row) {
    QListWidget* list = ListBox(dialog, id);
    ASSERT_NE(list, nullptr);
    list->setFocus(Qt::MouseFocusReason);
    list->setCurrentRow(row);  // as a click does: the selection-changed notification follows
}

class InventoryDialogTest : public testing::Test {
protected:
    // The order matters: the dialog gets its character first, then its window is created, then it
    // is shown. The reference returned is to the fixture's own dialog, so a test can have just one
    // of these open.
    CInventoryDlg& Open(const SampleCharacter& c) {
        m_character = Loaded(c);
        m_dialog.Prepare(m_character);
        EXPECT_TRUE(m_dialog.Create());
        Show(m_dialog);
        return m_dialog;
    }
    // Runs after every test of the fixture, including the gem dialog's, which never opens
    // m_dialog.
    void TearDown() override { m_dialog.DestroyWindow(); }

    // Declared first, so it is constructed before the dialog and destroyed after it; messages the
    // dialog raises at any point of its life find the test services in place.
    ScopedTestServices services;
    CharacterState m_character = NewCharacterState();
    CInventoryDlg m_dialog;
};

TEST_F(InventoryDialogTest, ShowsCountsListsAndWhatCanBeUsed) {
    CInventoryDlg& d = Open(Stocked());
    EXPECT_EQ(WindowTitle(d), "Edit Inventory");
    // The total is the sum of the places: 2 + 2 + 1 + 2 + 0 = 7. The three gems in the Head item
    // are not counted as items.
    const std::pair<int, const char*> counts[] = {{i110::kCountEquipped, "2"}, {i110::kCountBackpack, "2"},
                                                  {i110::kCountBelt, "1"},     {i110::kCountStash, "2"},
                                                  {i110::kCountCube, "0"},     {i110::kCountTotal, "7"}};
    for (const auto& [id, text] : counts) EXPECT_EQ(d.Text(id), text) << id;
    // One line for each type, with the count over all places in front. The socketed gems get no
    // line. The first line starts out selected, and its 4 becomes the proposed count to convert.
    EXPECT_EQ(Entries(d, i110::kFromList), (QStringList{" 4     Potion: Healing (Minor)", " 1     Scroll: Identify"}));
    EXPECT_EQ(d.SelectedIndex(i110::kFromList), 0);
    EXPECT_EQ(d.Text(i110::kConvertCount), "4");
    EXPECT_EQ(d.ItemCount(i110::kToList), 60);
    EXPECT_EQ(ItemData(d, i110::kToList, 43), RecordForm(353));

    EXPECT_TRUE(IsControlEnabled(d, i110::kGroupBoxes[0]));
    EXPECT_FALSE(IsControlEnabled(d, i110::kGroupBoxes[3]));  // nothing in the Horadric Cube
    // Durability rows run Head, chest, Left Hand, Right Hand. The socket boxes below number the
    // slots differently: there index 1 is the Left Hand.
    EXPECT_TRUE(IsControlEnabled(d, i110::kCurrentDurability[0]));
    EXPECT_TRUE(IsControlEnabled(d, i110::kMaximumDurability[2]));  // Left Hand
    EXPECT_FALSE(IsControlEnabled(d, i110::kCurrentDurability[1]));  // nothing on the chest
    EXPECT_EQ(d.Text(i110::kCurrentDurability[2]), "10");
    EXPECT_TRUE(IsControlEnabled(d, i110::kMaximizeDurabilities));
    EXPECT_TRUE(IsControlEnabled(d, i110::kApplyConversion));
    EXPECT_EQ(d.Check(i110::kSocketBoxes[0]), 1);
    EXPECT_EQ(d.Text(i110::kGemCounts[0]), "3");
    EXPECT_TRUE(IsControlEnabled(d, i110::kGemButtons[0]));
    // A socket box needs only an equipped item, while the gem button beside it needs gems. The
    // Left Hand item has none, so its box is on and its button off.
    EXPECT_TRUE(IsControlEnabled(d, i110::kSocketBoxes[1]));
    EXPECT_FALSE(IsControlEnabled(d, i110::kGemButtons[1]));
    EXPECT_FALSE(IsControlEnabled(d, i110::kSocketBoxes[2]));

    // Everything a user can reach has a name.
    for (const ControlTemplate& c : Template110().controls) {
        QWidget* w = d.Control(c.id);
        // Controls under kUnusedId share that id and cannot be looked up singly. Those that take
        // no focus are skipped because neither Tab nor a click lands on them.
        if (c.id == kUnusedId || !w || w->focusPolicy() == Qt::NoFocus) continue;
        EXPECT_FALSE(AccessibleName(w).isEmpty()) << c.id;
    }
    EXPECT_EQ(AccessibleName(d.Control(i110::kCountBackpack)), "# of items in Backpack:");
    EXPECT_EQ(CutOffTexts(d), std::set<std::string>{});
    EXPECT_EQ(AccessibleName(d.Control(i110::kMaximumDurability[3])), "Right Hand, Max");
}

TEST_F(InventoryDialogTest, NothingEquippedLeavesTheEquipmentControlsOff) {
    SampleCharacter c = Stocked();
    // The Backpack is not empty here, so Apply being off below depends on the type of the item and
    // not on a lack of items.
    c.items = {BackpackItem(1000)};
    CInventoryDlg& d = Open(c);
    EXPECT_EQ(d.Text(i110::kCountEquipped), "0");
    EXPECT_FALSE(IsControlEnabled(d, i110::kMaximizeDurabilities));
    EXPECT_FALSE(IsControlEnabled(d, i110::kApplyConversion));  // no known type to convert
    for (std::size_t row = 0; row < kDurabilityRowCount; ++row)
        EXPECT_FALSE(IsControlEnabled(d, i110::kCurrentDurability[row]));
    for (const int id : i110::kSocketBoxes) EXPECT_FALSE(IsControlEnabled(d, id));
}

TEST_F(InventoryDialogTest, CurrentAboveMaximumIsReportedOnceAndKeepsTheFocus) {
    CInventoryDlg& d = Open(Stocked());
    int focusWhileShown = 0;
    // The focus is sampled while the message is up. A check made only afterwards could not tell
    // whether the focus had returned before the message or after it.
    services.messages.onShow = [&](const ShownMessage&) { focusWhileShown = FocusedControlId(d); };
    TypeInto(d, i110::kCurrentDurability[0], "31");  // the Head's maximum is 30
    PressTab();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "Current durability must be <= max durability!");
    EXPECT_EQ(services.messages.shown[0].caption, "*** ERROR ***");
    EXPECT_EQ(services.messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(focusWhileShown, i110::kCurrentDurability[0]);
    EXPECT_EQ(FocusedControlId(d), i110::kCurrentDurability[0]);
    EXPECT_EQ(d.Text(i110::kCurrentDurability[0]), "31");  // nothing is corrected

    // Leaving it again while it is still too high repeats the check.
    services.messages.shown.clear();
    PressTab();
    EXPECT_EQ(services.messages.shown.size(), 1u);

    // A value that is no byte gets the exchange's message, once.
    TypeInto(d, i110::kCurrentDurability[0], "30");
    // Cleared while the edit still has the focus, so the single message counted below also shows
    // that 30, equal to the maximum, was accepted on leaving.
    services.messages.shown.clear();
    TypeInto(d, i110::kMaximumDurability[2], "300");
    PressTab();
    ASSERT_EQ(services.messages.shown.size(), 1u) << services.messages.shown[1].text.toStdString();
    EXPECT_EQ(services.messages.shown[0].text, "Please enter an integer between 0 and 255.");

    // "&Maximize Durabilities" fills the rows of the equipped slots.
    services.messages.shown.clear();
    // The refused 300 is replaced with a valid value before the button is used.
    TypeInto(d, i110::kMaximumDurability[2], "20");
    SendCommand(d, i110::kMaximizeDurabilities);
    // Maximizing goes to 255, the top of the range a byte edit accepts, and not to the item's
    // former maximum of 20. The empty chest row keeps its 0.
    EXPECT_EQ(d.Text(i110::kCurrentDurability[2]), "255");
    EXPECT_EQ(d.Text(i110::kCurrentDurability[1]), "0");
}

TEST_F(InventoryDialogTest, ApplyReportsAndRefillsTheList) {
    CInventoryDlg& d = Open(Stocked());
    Click(CheckBox(d, i110::kGroupBoxes[0]));
    Click(CheckBox(d, i110::kGroupBoxes[1]));
    SelectRow(d, i110::kToList, 40);  // "Potion: Life": the Belt refuses it
    // Answers are queued before the click, because the click does not return until the whole run
    // of messages is over. Only the first of the three messages is a question, so one answer is
    // enough.
    services.messages.QueueAnswer(MessageResult::Yes);
    Click(Button(d, i110::kApplyConversion));
    const auto& shown = services.messages.shown;
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "About to apply item conversion.  Are you sure?");
    EXPECT_EQ(shown[0].buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(shown[1].text, "Cannot convert items in Belt to Potion of Life!");
    EXPECT_EQ(shown[1].icon, MessageIcon::None);
    // Of the four potions only the two in the Backpack change: the Belt refuses its one and the
    // Stash was not ticked. That leaves 4 - 2 = 2 of the old type in the refilled list, which
    // comes back with no line selected.
    EXPECT_EQ(shown[2].text, "Converted items from  4     Potion: Healing (Minor) to Potion: Life\n\n2 items in Backpack\n");
    EXPECT_EQ(shown[2].caption, "Item Conversion");
    EXPECT_EQ(shown[2].icon, MessageIcon::Information);
    EXPECT_EQ(Entries(d, i110::kFromList),
              (QStringList{" 2     Potion: Healing (Minor)", " 2     Potion: Life", " 1     Scroll: Identify"}));
    EXPECT_EQ(d.SelectedIndex(i110::kFromList), -1);

    // With no source chosen, Apply says so and the 1214 check has nothing to compare with.
    services.messages.shown.clear();
    TypeInto(d, i110::kConvertCount, "0");
    PressTab();
    EXPECT_TRUE(services.messages.shown.empty());
    Click(Button(d, i110::kApplyConversion));
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "Please select an item to convert FROM.");

    // With one chosen, a count of 0 is refused when the edit is left.
    services.messages.shown.clear();
    // Row 1 is now "Potion: Life" with two items, which is where the upper limit of 2 in the
    // message comes from.
    SelectRow(d, i110::kFromList, 1);
    TypeInto(d, i110::kConvertCount, "0");
    PressTab();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "Please enter a number between 1 and 2.");
    EXPECT_EQ(FocusedControlId(d), i110::kConvertCount);
}

TEST_F(InventoryDialogTest, UnsocketingAsksFirst) {
    CInventoryDlg& d = Open(Stocked());
    // With no answer queued the question counts as answered No. The click has already cleared the
    // box by then, so the dialog has to tick it again; no record may be gone.
    Click(CheckBox(d, i110::kSocketBoxes[0]));  // answered No
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "About to unsocket item equipped at Head.  This will permanently "
                                               "remove any socketed gems.  Are you sure?");
    EXPECT_EQ(services.messages.shown[0].caption, "*** WARNING ***");
    EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(d.Check(i110::kSocketBoxes[0]), 1);
    EXPECT_EQ(d.State().m_removedRecords, 0);

    services.messages.QueueAnswer(MessageResult::Yes);
    Click(CheckBox(d, i110::kSocketBoxes[0]));
    EXPECT_EQ(d.Check(i110::kSocketBoxes[0]), 0);
    EXPECT_EQ(d.Text(i110::kGemCounts[0]), "0");
    EXPECT_FALSE(IsControlEnabled(d, i110::kGemButtons[0]));
    // One record for each of the three gems; the Head item itself stays.
    EXPECT_EQ(d.State().m_removedRecords, 3);

    // The Left Hand item has no gems: its box changes without a question.
    Click(CheckBox(d, i110::kSocketBoxes[1]));
    EXPECT_EQ(d.Check(i110::kSocketBoxes[1]), 1);
    // Still the two questions about the Head item, the one answered No and the one answered Yes.
    EXPECT_EQ(services.messages.shown.size(), 2u);
}

TEST_F(InventoryDialogTest, GemDialogListsInTableOrderAndChecksTheNumber) {
    CGemConvertDlg g;
    // The gems go in Ruby first, yet the list below shows Topaz first and merges the two Rubies
    // into one line: the order is the table's, not that of the sockets.
    g.Prepare(SocketPosition::Head, {RecordForm(kRuby), RecordForm(kRuby), RecordForm(kTopaz)});
    ASSERT_TRUE(g.Create());
    Show(g);
    EXPECT_EQ(WindowTitle(g), "Choose socketed gems to convert ...");
    EXPECT_EQ(g.Text(i111::kCaption), "In Head item of type");
    EXPECT_EQ(AccessibleName(g.Control(i111::kFromList)), "In Head item of type");
    for (const ControlTemplate& c : Template111().controls) {
        QWidget* w = g.Control(c.id);
        if (c.id == kUnusedId || !w || w->focusPolicy() == Qt::NoFocus) continue;
        EXPECT_FALSE(AccessibleName(w).isEmpty()) << c.id;
    }
    EXPECT_EQ(CutOffTexts(g), std::set<std::string>{});
    EXPECT_EQ(Entries(g, i111::kFromList), (QStringList{"1     Gem: Topaz", "2     Gem: Ruby"}));
    EXPECT_EQ(g.ItemCount(i111::kToList), 35);
    // The count follows the selected line: 1 for the single Topaz, then 2 once the Ruby line is
    // chosen.
    EXPECT_EQ(g.Text(i111::kConvertCount), "1");
    SelectRow(g, i111::kFromList, 1);
    EXPECT_EQ(g.Text(i111::kConvertCount), "2");

    // No target is selected yet, so OK stops at a notice and never reaches the question. Messages
    // are not cleared in this test; each step checks the next index.
    Click(Button(g, kIdOk));
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "Please select a gem to convert TO.");
    EXPECT_EQ(services.messages.shown[0].caption, "Gem Conversion");
    EXPECT_EQ(services.messages.shown[0].icon, MessageIcon::Information);

    SelectRow(g, i111::kToList, 27);  // "Gem: Diamond"
    // One more than the two Rubies present. The dialog must stay open with the focus already on
    // the count when the message appears.
    TypeInto(g, i111::kConvertCount, "3");
    int focusWhileShown = 0;
    services.messages.onShow = [&](const ShownMessage&) { focusWhileShown = FocusedControlId(g); };
    Click(Button(g, kIdOk));
    ASSERT_EQ(services.messages.shown.size(), 2u);
    EXPECT_EQ(services.messages.shown[1].text, "Please enter a number between 1 and 2.");
    EXPECT_EQ(focusWhileShown, i111::kConvertCount);
    EXPECT_FALSE(g.IsEnded());

    TypeInto(g, i111::kConvertCount, "1");
    services.messages.QueueAnswer(MessageResult::Yes);
    Click(Button(g, kIdOk));
    ASSERT_EQ(services.messages.shown.size(), 3u);
    EXPECT_EQ(services.messages.shown[2].text, "About to convert 1 Gem: Ruby to Gem: Diamond.  Are you sure?");
    EXPECT_TRUE(g.IsEnded());
    // Asserted before the choice is dereferenced. It carries the count and both types in record
    // form.
    ASSERT_TRUE(g.Chosen());
    EXPECT_EQ(g.Chosen()->count, 1);
    EXPECT_EQ(g.Chosen()->from, RecordForm(kRuby));
    EXPECT_EQ(g.Chosen()->to, RecordForm(343));
}

class AlterInventoryTest : public EditorTest {};

TEST_F(AlterInventoryTest, CancelLeavesTheMainWindowAsItWasAndOkHandsTheRecordsBack) {
    Load(Stocked());
    // A full copy taken before either pass. Cancel runs first and must change nothing, so the OK
    // pass still starts from this same state.
    const CharacterState before = State();
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        services.messages.QueueAnswer(MessageResult::Yes);  // unsocket the Head item
        // The click on the main window's button blocks until the dialog closes. The timer has to
        // be set beforehand so that it fires inside the dialog's own event loop. Both passes
        // unsocket the item, so they differ only in how the dialog ends.
        QTimer::singleShot(0, [&] {
            Click(ModalControl(i110::kSocketBoxes[0]));
            if (ok)
                Click(ModalControl(kIdOk));
            else
                SendKey(QApplication::activeModalWidget(), Qt::Key_Escape);
        });
        Click(Button(Dialog(), kAlterInventory));
        if (!ok) {
            EXPECT_EQ(State().m_fileImage, before.m_fileImage);
            EXPECT_EQ(State().m_socketedCount, before.m_socketedCount);
            EXPECT_EQ(State().m_fileLength, before.m_fileLength);
        } else {
            EXPECT_EQ(State().m_socketedCount, before.m_socketedCount - 3);
            // Three gem records of 27 bytes each: 3 * 27 = 81. The item count stays because
            // socketed gems are not part of it.
            EXPECT_EQ(State().m_fileLength, before.m_fileLength - 81);
            EXPECT_EQ(State().m_itemCount, before.m_itemCount);
        }
        EXPECT_EQ(Shown(kName), "Stocked");
    }
}

}  // namespace
}  // namespace kestrune::test
