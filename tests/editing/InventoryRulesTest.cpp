// The inventory dialog's rules: opening, the checks, Apply with its messages and report, the
// socket boxes, the gem-conversion dialog and the hand-back on OK.
#include "editing/InventoryRules.h"

#include <gtest/gtest.h>

#include "charfile/ReadCharacter.h"
#include "charfile/WriteCharacter.h"
#include "editing/GemConvertRules.h"
#include "inventory/ItemList.h"
#include "inventory/ItemRecord.h"
#include "inventory/SocketedRecords.h"
#include "tools/SampleCharacter.h"

namespace kestrune {
namespace {

using namespace sample;

// Drives the inventory dialog's logic without a window, on characters that are generated as file
// bytes and read with ReadCharacter. OpenInventory derives an InventoryState from the character;
// the checks, ApplyConversion and SocketClicked then work on that state and its item bytes in
// m_items, and the character changes when EndInventoryWithOk hands the state back. Messages and
// questions pass through a Recorder, which supplies the answers and keeps the boxes for
// comparison. The gem dialog starts from the gem forms of one socket position, and its decision
// has to be applied separately with ChangeSocketedGems.
constexpr std::uint16_t kRuby = 338, kTopaz = 323, kDiamond = 343, kMinorHealing = 346, kLife = 304;
// Rows are positions in the conversion table, the form in which ApplyConversion takes its target.
// The constants above are item types, which records carry as RecordForm gives them. The two must
// not be mixed: minor healing is type 346 but row 35.
constexpr int kMinorHealingRow = 35, kManaRow = 43, kLifeRow = 40, kRubyRow = 22;

CharacterState Loaded(const std::vector<SampleItem>& items, std::vector<std::uint8_t> tail = {}) {
    SampleCharacter c;
    c.items = items;
    c.tail = std::move(tail);
    CharacterState state = NewCharacterState();
    // EXPECT and not ASSERT, because the fatal googletest macros can only be used in functions
    // that return void.
    EXPECT_FALSE(ReadCharacter(state, BuildCharacterFile(c)).has_value());
    return state;
}

InventoryState Open(const std::vector<SampleItem>& items) { return OpenInventory(Loaded(items)); }

// Records every box; questions are answered from a queue (No when it is empty).
struct Recorder {
    std::vector<Notice> told, asked;
    std::vector<bool> answers;
    // Both callbacks hold a pointer to this Recorder, so it has to stay alive and in place while
    // the Prompts are in use.
    Prompts prompts() {
        return {[this](const Notice& n) { told.push_back(n); },
                [this](const Notice& n) {
                    asked.push_back(n);
                    if (answers.empty()) return false;
                    const bool yes = answers.front();
                    // Taking the answer from the front uses them up in the order the questions
                    // come.
                    answers.erase(answers.begin());
                    return yes;
                }};
    }
};

TEST(InventoryRules, OpeningSetsCountsListsAndEnabledStates) {
    const InventoryState s = Open({StashItem(289), BackpackItem(kRuby), BackpackItem(kMinorHealing),
                                   StashItem(kMinorHealing), SocketedItem(kSlotHead, 1030, {kRuby, kRuby}),
                                   EquippedItem(kSlotRightHand, 1040, 5, 9)});
    EXPECT_EQ(s.m_countBackpack, 2);
    EXPECT_EQ(s.m_countStash, 2);
    // The equipped two are the head item and the right-hand item. With two in the Backpack and two
    // in the Stash that makes 6; adding the two rubies in the head item would give 8.
    EXPECT_EQ(s.m_countEquipped, 2);
    EXPECT_EQ(s.m_countTotal, 6);
    // Table order, the count right-aligned in two characters; gems inside sockets never count.
    ASSERT_EQ(s.m_fromEntries.size(), 3u);
    EXPECT_EQ(s.m_fromEntries[0].text, " 1     Gem: Ruby");
    EXPECT_EQ(s.m_fromEntries[1].text, " 2     Potion: Healing (Minor)");
    EXPECT_EQ(s.m_fromEntries[2].text, " 1     Scroll: Identify");
    // An entry's data is the type as the records carry it, not its row in the table.
    EXPECT_EQ(s.m_fromEntries[1].data, RecordForm(kMinorHealing));
    EXPECT_EQ(s.m_convertCount, 1);  // entry 0 is chosen
    EXPECT_TRUE(s.m_applyEnabled);
    // The order is Backpack, Belt, Stash, Cube; the Belt and the Cube are empty here.
    EXPECT_EQ(s.m_groupEnabled, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_TRUE(s.m_maximizeEnabled);
    // The order is Head, Left Hand, Right Hand. A box needs an equipped item, while a gem button
    // also needs gems in it, which is why the right hand has the first but not the second.
    EXPECT_EQ(s.m_socketEnabled, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(s.m_gemButtonEnabled, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(s.m_socketHead, 1);
    EXPECT_EQ(s.m_socketRight, 0);
    EXPECT_EQ(s.m_gemsHead, 2);
    EXPECT_TRUE(s.m_rowEnabled[DurabilityRowOf(kSlotRightHand)]);
    EXPECT_EQ(s.m_curDurability[DurabilityRowOf(kSlotRightHand)], 5);
    EXPECT_FALSE(s.m_rowEnabled[DurabilityRowOf(kSlotChest)]);

    // Type 1000 is not in the conversion table, so the item gives no entry to convert from and
    // Apply stays off although the Backpack is not empty.
    const InventoryState bare = Open({BackpackItem(1000)});
    EXPECT_FALSE(bare.m_maximizeEnabled);
    EXPECT_FALSE(bare.m_applyEnabled);
    EXPECT_EQ(bare.m_countEquipped, 0);
    EXPECT_EQ(bare.m_rowEnabled, (std::array<bool, 7>{}));
    EXPECT_EQ(bare.m_socketEnabled, (std::array<bool, 3>{}));
}

TEST(InventoryRules, DurabilityAndCountChecks) {
    InventoryState s = Open({EquippedItem(kSlotBoots, 1200, 12, 20), BackpackItem(kRuby), StashItem(kRuby)});
    const std::size_t boots = DurabilityRowOf(kSlotBoots);
    EXPECT_FALSE(DurabilityCheck(s, boots));
    // One above the maximum of 20; the check compares the two fields of the row as they stand in
    // the state.
    s.m_curDurability[boots] = 21;
    EXPECT_EQ(DurabilityCheck(s, boots),
              (Notice{"Current durability must be <= max durability!", "*** ERROR ***", MessageIcon::Exclamation}));
    // Both fields rise together, so even the 21 of 20 refused above becomes a valid pair. Rows
    // without an item are left alone.
    MaximizeDurabilities(s);
    EXPECT_EQ(s.m_curDurability[boots], 255);
    EXPECT_EQ(s.m_maxDurability[boots], 255);
    EXPECT_EQ(s.m_maxDurability[DurabilityRowOf(kSlotHead)], 0);  // nothing at the Head

    for (const std::int32_t count : {-1, 0, 3}) {  // -1: the tool's count is signed, as the member
        // The upper limit is the entry's total over all groups, here one ruby in the Backpack and
        // one in the Stash, so 3 is one too many.
        s.m_convertCount = count;
        EXPECT_EQ(ConvertCountCheck(s, 0),
                  (Notice{"Please enter a number between 1 and 2.", "*** ERROR ***", MessageIcon::Exclamation}));
        EXPECT_FALSE(ConvertCountCheck(s, -1));  // no entry chosen: no total is known
    }
    s.m_convertCount = 2;
    EXPECT_FALSE(ConvertCountCheck(s, 0));
}

TEST(InventoryRules, ApplySharesTheCountAndReportsWithPlurals) {
    InventoryState s = Open({BackpackItem(kMinorHealing), BackpackItem(kMinorHealing), StashItem(kMinorHealing),
                             StashItem(kMinorHealing), StashItem(kMinorHealing)});
    s.m_convertGroups = {1, 0, 1, 0};
    // The count is shared out in group order: the Backpack gives both of its potions, which leaves
    // 1 to take from the Stash's 3. The report thus needs the plural for one line and the singular
    // for the other.
    s.m_convertCount = 3;
    Recorder r;
    r.answers = {true};
    ASSERT_TRUE(ApplyConversion(s, 0, kManaRow, r.prompts()));
    ASSERT_EQ(r.asked.size(), 1u);
    EXPECT_EQ(r.asked[0], (Notice{"About to apply item conversion.  Are you sure?", "*** WARNING ***", MessageIcon::None}));
    ASSERT_EQ(r.told.size(), 1u);
    // The text quotes the entry as it was listed before the refill, so it names the old total of 5
    // and not the 3 converted; the entry's leading blank causes the double space after "from".
    EXPECT_EQ(r.told[0], (Notice{"Converted items from  5     Potion: Healing (Minor) to Potion: Mana\n\n"
                                 "2 items in Backpack\n1 item in Stash\n",
                                 "Item Conversion", MessageIcon::Information}));
    // The list is refilled: two healing potions left, the mana potions now listed.
    ASSERT_EQ(s.m_fromEntries.size(), 2u);
    EXPECT_EQ(s.m_fromEntries[0].text, " 2     Potion: Healing (Minor)");
    EXPECT_EQ(s.m_fromEntries[1].text, " 3     Potion: Mana");
    // Opening sets the count to the total of entry 0, but here it reads 3 while entry 0 holds 2.
    // The count has to be checked again before the next Apply.
    EXPECT_EQ(s.m_convertCount, 3);
    EXPECT_EQ(s.m_countBackpack, 2);  // items do not move between groups
}

TEST(InventoryRules, ApplyRefusalsComeInOrderAndChangeNothing) {
    InventoryState s = Open({BackpackItem(kMinorHealing), BeltPotion(kMinorHealing)});
    // Kept for comparison, since a refusal must leave every item byte as it was.
    const std::vector<std::uint8_t> items = s.m_items;
    // The state is captured by reference, so groups and count set between two runs take effect in
    // the next one, while each run gets its own Recorder.
    const auto run = [&](int from, int to, std::vector<bool> answers = {}) {
        Recorder r;
        r.answers = std::move(answers);
        EXPECT_FALSE(ApplyConversion(s, from, to, r.prompts()));
        return r;
    };
    // No group is chosen after opening, so even a valid pair of entries is refused.
    Recorder r = run(0, 0);
    ASSERT_EQ(r.told.size(), 1u);
    EXPECT_EQ(r.told[0], (Notice{"Please select one or more groups above from which to convert items.",
                                 "Item Conversion", MessageIcon::Information}));
    s.m_convertGroups = {1, 1, 0, 0};
    // An index of -1 stands for a list with no selection.
    EXPECT_EQ(run(-1, 0).told.at(0).text, "Please select an item to convert FROM.");
    EXPECT_EQ(run(0, -1).told.at(0).text, "Please select an item to convert TO.");
    r = run(0, kManaRow);  // the question answered No
    EXPECT_EQ(r.asked.size(), 1u);
    // Declining ends the operation silently; the question is the only box shown.
    EXPECT_TRUE(r.told.empty());
    EXPECT_EQ(s.m_items, items);

    // The Belt alone to a gem: its refusal, and nothing else.
    s.m_convertGroups = {0, 1, 0, 0};
    r = run(0, kRubyRow, {true});
    ASSERT_EQ(r.told.size(), 1u);
    EXPECT_EQ(r.told[0], (Notice{"Cannot convert items in Belt to gems!", "*** ERROR ***", MessageIcon::None}));

    // A count of 0: the not-found message names the chosen groups.
    s.m_convertGroups = {1, 1, 0, 0};
    // ApplyConversion does not check the range of the count, which is the job of
    // ConvertCountCheck. A 0 gets through, converts nothing and ends in the not-found message
    // although both groups hold a potion.
    s.m_convertCount = 0;
    r = run(0, kManaRow, {true});
    ASSERT_EQ(r.told.size(), 1u);
    EXPECT_EQ(r.told[0], (Notice{" 2     Potion: Healing (Minor) not found in any of the selected groups:\n\n"
                                 "Backpack\nBelt\n",
                                 "Item Conversion", MessageIcon::Error}));
    EXPECT_EQ(s.m_items, items);
}

TEST(InventoryRules, TheBeltRefusesWhileOtherGroupsStillConvert) {
    InventoryState s = Open({BeltPotion(kMinorHealing), BackpackItem(kMinorHealing), CubeItem(kMinorHealing)});
    s.m_convertGroups = {1, 1, 0, 0};
    s.m_convertCount = 3;
    Recorder r;
    r.answers = {true};
    // One converted item is enough for a true result, even though the Belt was refused on the way.
    ASSERT_TRUE(ApplyConversion(s, 0, kLifeRow, r.prompts()));
    ASSERT_EQ(r.told.size(), 2u);
    EXPECT_EQ(r.told[0].text, "Cannot convert items in Belt to Potion of Life!");
    // The 3 is the entry's total over all groups. Only one item was converted, as the Belt was
    // skipped and the Cube was not chosen.
    EXPECT_EQ(r.told[1].text, "Converted items from  3     Potion: Healing (Minor) to Potion: Life\n\n1 item in Backpack\n");
    // Each of these records is 27 bytes long, so the Belt potion lies at 0 and the Backpack one at
    // 27. A Belt record's type word is built by TypeWordFor with true, while the Backpack's equals
    // the plain record form.
    EXPECT_EQ(TypeWord(RecordView(s.m_items.data(), 27)), TypeWordFor(RecordForm(kMinorHealing), true));
    EXPECT_EQ(TypeWord(RecordView(s.m_items.data() + 27, 27)), RecordForm(kLife));

    // The gas potions and the mana elixir have their own refusals.
    for (const auto& [row, text] : {std::pair{49, "Cannot convert items in Belt to attack (Gas) Potions!"},
                                    std::pair{46, "Cannot convert items in Belt to Elixir of Mana!"}}) {
        InventoryState belt = Open({BeltPotion(kMinorHealing)});
        belt.m_convertGroups = {0, 1, 0, 0};
        Recorder again;
        again.answers = {true};
        // With the Belt as the only group nothing is converted, so the result is false.
        EXPECT_FALSE(ApplyConversion(belt, 0, row, again.prompts()));
        EXPECT_EQ(again.told.at(0).text, text);
    }
}

TEST(InventoryRules, ConvertedTypesLeaveTheListAndTheTargetJoinsIt) {
    InventoryState s = Open({BackpackItem(kMinorHealing), BackpackItem(1000)});
    s.m_convertGroups = {1, 0, 0, 0};
    Recorder r;
    r.answers = {true};
    // The two zeros index different lists: the first is the healing entry, the second the first
    // row of the target table.
    ASSERT_TRUE(ApplyConversion(s, 0, 0, r.prompts()));  // to a gem outside the Belt is fine
    // The last healing potion is gone, so its entry disappears, and the item of type 1000 is still
    // not listed.
    ASSERT_EQ(s.m_fromEntries.size(), 1u);
    EXPECT_EQ(s.m_fromEntries[0].text, " 1     Gem: Amethyst (Chipped)");

    InventoryState same = Open({BackpackItem(kMinorHealing)});
    same.m_convertGroups = {1, 0, 0, 0};
    Recorder again;
    again.answers = {true};
    EXPECT_TRUE(ApplyConversion(same, 0, kMinorHealingRow, again.prompts()));  // to itself: still reported
    EXPECT_EQ(again.told.at(0).text,
              "Converted items from  1     Potion: Healing (Minor) to Potion: Healing (Minor)\n\n1 item in Backpack\n");

}

TEST(InventoryRules, SocketBoxesAskBeforeRemovingGems) {
    InventoryState s = Open({SocketedItem(kSlotHead, 1030, {kRuby, kTopaz}), EquippedItem(kSlotLeftHand, 1040, 9, 9),
                             SocketedItem(kSlotRightHand, 1050, {}), BackpackItem(kRuby)});
    const std::vector<std::uint8_t> items = s.m_items;
    Recorder r;
    // A click passes no new value; the function works out the change from the box's present state.
    // After a No the box has to read 1 again.
    SocketClicked(s, SocketPosition::Head, r.prompts());  // answered No
    ASSERT_EQ(r.asked.size(), 1u);
    EXPECT_EQ(r.asked[0], (Notice{"About to unsocket item equipped at Head.  This will permanently remove any "
                                  "socketed gems.  Are you sure?",
                                  "*** WARNING ***", MessageIcon::None}));
    EXPECT_EQ(s.m_socketHead, 1);
    EXPECT_EQ(s.m_items, items);

    r.answers = {true};
    SocketClicked(s, SocketPosition::Head, r.prompts());
    EXPECT_EQ(s.m_socketHead, 0);
    EXPECT_EQ(s.m_gemsHead, 0);
    EXPECT_FALSE(s.m_gemButtonEnabled[0]);
    EXPECT_EQ(s.m_removedRecords, 2);
    // Two gem records of 27 bytes each are cut out; the head item's own record stays.
    EXPECT_EQ(s.m_items.size(), items.size() - 54);

    // Setting it again: socketed with no gems, the gem button stays disabled, nothing asked.
    SocketClicked(s, SocketPosition::Head, r.prompts());
    EXPECT_EQ(s.m_socketHead, 1);
    EXPECT_FALSE(s.m_gemButtonEnabled[0]);
    SocketClicked(s, SocketPosition::LeftHand, r.prompts());
    EXPECT_EQ(s.m_socketLeft, 1);
    // The Right Hand item has no gems: clearing its box asks nothing.
    EXPECT_EQ(s.m_socketRight, 0);  // the generator leaves an item without gems unsocketed
    // Set by hand to reach the case of a socketed item that holds no gems.
    s.m_socketRight = 1;
    SocketClicked(s, SocketPosition::RightHand, r.prompts());
    EXPECT_EQ(s.m_socketRight, 0);
    // Only the two clicks on the Head while it held gems asked; the three after them did not.
    EXPECT_EQ(r.asked.size(), 2u);
}

TEST(InventoryRules, GemDialogListsInTableOrderAndChecksItsCount) {
    // Rubies come first in the item but topaz comes first in the table, so the list below shows
    // which order is used.
    InventoryState s = Open({SocketedItem(kSlotLeftHand, 1040, {kRuby, kRuby, kTopaz, 999})});
    GemConvertState g = OpenGemConvert(SocketPosition::LeftHand, GemFormsAt(s, SocketPosition::LeftHand));
    EXPECT_EQ(g.m_caption, "In Left Hand item of type");
    EXPECT_EQ(g.m_gemCount, 4);  // the unknown gem counts here, but is not listed
    ASSERT_EQ(g.m_fromEntries.size(), 2u);
    EXPECT_EQ(g.m_fromEntries[0].text, "1     Gem: Topaz");
    EXPECT_EQ(g.m_fromEntries[1].text, "2     Gem: Ruby");
    EXPECT_EQ(g.m_convertCount, 1);
    SelectGemFrom(g, 1);
    // Selecting an entry sets the count to that entry's total, so the default is to convert all
    // gems of the type.
    EXPECT_EQ(g.m_convertCount, 2);
    EXPECT_EQ(GemTargetEntries(g.m_gemTable).size(), 35u);

    EXPECT_EQ(CheckGemChoice(g, -1, 0)->notice,
              (Notice{"Please select a gem to convert FROM.", "Gem Conversion", MessageIcon::Information}));
    EXPECT_EQ(CheckGemChoice(g, 1, -1)->notice.text, "Please select a gem to convert TO.");
    // Entry 1 holds two rubies, so 0 and 3 lie just outside its range; the total of four gems
    // plays no part.
    for (const std::uint8_t count : {0, 3}) {
        g.m_convertCount = count;
        const auto refusal = CheckGemChoice(g, 1, 27);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->notice.text, "Please enter a number between 1 and 2.");
        EXPECT_TRUE(refusal->focusCount);
    }
    g.m_convertCount = 1;
    EXPECT_FALSE(CheckGemChoice(g, 1, 27));
    // OK asks first: declined, nothing is chosen; on Yes the choice.
    Recorder no;
    const GemDecision declined = DecideGems(g, 1, 27, no.prompts());
    // A decision has three outcomes: a refusal, a choice, or neither when the question is
    // declined. A caller has to test for the last one too.
    EXPECT_FALSE(declined.refusal || declined.choice);
    ASSERT_EQ(no.asked.size(), 1u);
    EXPECT_EQ(no.asked[0],
              (Notice{"About to convert 1 Gem: Ruby to Gem: Diamond.  Are you sure?", "*** WARNING ***", MessageIcon::None}));
    Recorder yes;
    yes.answers = {true};
    const GemDecision decided = DecideGems(g, 1, 27, yes.prompts());
    ASSERT_TRUE(decided.choice);
    const GemChoice choice = *decided.choice;
    // DecideGems only returns the choice; the item bytes change here.
    ChangeSocketedGems(s, SocketPosition::LeftHand, choice.count, choice.from, choice.to);
    // A count of 1 converts the first ruby in its place. The second ruby, the topaz and the
    // unknown gem keep their positions.
    EXPECT_EQ(GemFormsAt(s, SocketPosition::LeftHand),
              (std::vector<std::uint16_t>{RecordForm(kDiamond), RecordForm(kRuby), RecordForm(kTopaz), RecordForm(999)}));
}

TEST(InventoryRules, OkAfterUnsocketingMakesTheFileShorter) {
    const std::vector<std::uint8_t> tail = {0xDE, 0xAD, 0xBE, 0xEF};
    CharacterState c = Loaded({BackpackItem(kRuby), SocketedItem(kSlotHead, 1030, {kRuby, kTopaz}),
                               SocketedItem(kSlotLeftHand, 1040, {kDiamond}), StashItem(289)},
                              tail);
    // Written before the dialog opens, as the reference for the length and the tail.
    const std::vector<std::uint8_t> before = WriteCharacter(c);
    const std::size_t length = c.m_fileLength;
    InventoryState s = OpenInventory(c);
    Recorder r;
    // Both items hold gems, so each click needs its own Yes.
    r.answers = {true, true};
    SocketClicked(s, SocketPosition::Head, r.prompts());
    SocketClicked(s, SocketPosition::LeftHand, r.prompts());
    EndInventoryWithOk(c, s);
    EXPECT_EQ(c.m_socketedCount, 0u);
    // Three gem records, two from the head item and one from the left hand, at 27 bytes each make
    // 81.
    EXPECT_EQ(c.m_fileLength, length - 81);
    // The ruby in the Backpack, the two equipped items and the scroll in the Stash remain;
    // removing gems takes none of these away.
    EXPECT_EQ(c.m_itemCount, 4);

    const std::vector<std::uint8_t> after = WriteCharacter(c);
    ASSERT_EQ(after.size(), before.size() - 81);
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), after.end() - 4));  // right behind the last record
    CharacterState reloaded = NewCharacterState();
    // Reading the shortened file again shows that its counts and lengths still agree with the
    // records.
    ASSERT_FALSE(ReadCharacter(reloaded, after).has_value());
    const InventoryState again = OpenInventory(reloaded);
    EXPECT_EQ(again.m_socketHead, 0);
    // Both items are still equipped, so their boxes stay enabled although they are no longer
    // socketed.
    EXPECT_EQ(again.m_socketEnabled, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(again.m_countStash, 1);
}

TEST(InventoryRules, OkWithoutChangesKeepsTheRecords) {
    // The mix covers what a hand-back could disturb: a gem record behind its item, a current
    // durability of 0, a Belt type word and a named record.
    CharacterState c = Loaded({SocketedItem(kSlotHead, 1030, {kRuby}), EquippedItem(kSlotChest, 1100, 0, 40),
                               EquippedItem(kSlotBoots, 1200, 12, 20), BeltPotion(kMinorHealing), NamedRecord(4)});
    const std::vector<std::uint8_t> before = WriteCharacter(c);
    InventoryState s = OpenInventory(c);
    EndInventoryWithOk(c, s);
    // The whole file is compared, so a single byte rewritten differently fails the test.
    EXPECT_EQ(WriteCharacter(c), before);
}

}  // namespace
}  // namespace kestrune
