// kestrune-cli: the items in show, and the inventory edits of set, each checked on the file
// it writes (loaded back and opened as the inventory dialog would open it).
#include "CliRunner.h"

#include "charfile/ReadCharacter.h"
#include "editing/GemConvertRules.h"
#include "editing/InventoryRules.h"
#include "inventory/ItemRecord.h"

namespace kestrune::clitest {
namespace {

using namespace sample;

// Type numbers as the --convert and --gems options take them; the edit strings below write the
// same numbers out, such as 346=353 for minor healing to mana.
constexpr std::uint16_t kRuby = 338, kTopaz = 323, kDiamond = 343, kMinorHealing = 346, kMana = 353;

// Eleven top-level records, plus three gems inside the head item. The minor healing potions number
// seven: two in the belt, two in the backpack and three in the stash. The expected counts and the
// byte offset in Convert rest on these numbers and on this order, so a new item here changes them.
SampleCharacter Inventory() {
    SampleCharacter c;
    c.name = "Inv";
    c.items = {SocketedItem(kSlotHead, 1030, {kRuby, kRuby, kTopaz}), EquippedItem(kSlotLeftHand, 1040, 10, 20),
               EquippedItem(kSlotChest, 1100, 5, 60), BeltPotion(kMinorHealing), BeltPotion(kMinorHealing),
               BackpackItem(kMinorHealing), BackpackItem(kMinorHealing), BackpackItem(kRuby),
               StashItem(kMinorHealing), StashItem(kMinorHealing), StashItem(kMinorHealing)};
    c.tail = {1, 2, 3};
    return c;
}

// Runs set on a sample character with --out, then loads the written file and opens its inventory,
// so the checks look at what was saved rather than at what the tool says. Most tests are tables of
// Case rows passed to RunCases, which writes the character anew for each row; rows therefore do
// not depend on each other.
class InventoryEdits : public CliTest {
protected:
    // character and inventory hold loaded data only when written is true; otherwise they keep
    // their starting values.
    struct Outcome {
        RunResult run;
        CharacterState character = NewCharacterState();
        InventoryState inventory;
        bool written = false;
    };

    // set FILE EDITS --out OUT; OUT loaded back and opened.
    Outcome Set(const std::vector<std::string>& edits, const SampleCharacter& c = Inventory()) {
        const fs::path file = Write(c);
        const fs::path out = Path("out.d2s");
        // Rows share one output path. A file left by the row before would make --out refuse, and
        // would make written true for a run that wrote nothing.
        fs::remove(out);
        std::vector<std::string> args = {"set", file.string()};
        args.insert(args.end(), edits.begin(), edits.end());
        args.insert(args.end(), {"--out", out.string()});
        Outcome o;
        o.run = Run(args);
        o.written = fs::exists(out);
        if (o.written) {
            // ReadCharacter returns a value when it fails, so an empty result means the file
            // loaded.
            EXPECT_FALSE(ReadCharacter(o.character, ReadBytes(out)).has_value());
            o.inventory = OpenInventory(o.character);
        }
        return o;
    }

    struct Case {
        std::vector<std::string> edits;
        int status;
        std::string printed;  // on stdout for 0, on stderr otherwise (a part of it)
        std::function<void(const Outcome&)> check = nullptr;
    };

    void RunCases(const std::vector<Case>& cases) {
        for (const Case& tc : cases) {
            // An edit may be one argument (--option=value) or two, so the second is read only if
            // it is there; the list itself must not be empty.
            SCOPED_TRACE(tc.edits.front() + " " + (tc.edits.size() > 1 ? tc.edits[1] : ""));
            const Outcome o = Set(tc.edits);
            EXPECT_EQ(o.run.status, tc.status) << o.run.err;
            // A file must appear exactly when the status is 0, so a refused edit that still writes
            // is caught.
            EXPECT_EQ(o.written, tc.status == 0);
            const std::string& printed = tc.status == 0 ? o.run.out : o.run.err;
            // An empty printed text is found in any output, so such rows rely on their status and
            // their check.
            EXPECT_NE(printed.find(tc.printed), std::string::npos) << printed;
            // Without a written file the check would read the starting values and add misleading
            // failures.
            if (tc.check && o.written) tc.check(o);
        }
    }
};

// An entry's text is a count and a type name, such as " 3     Potion: Mana", so comparing texts
// checks both.
std::vector<std::string> Entries(const InventoryState& s) {
    std::vector<std::string> texts;
    for (const ListEntry& e : s.m_fromEntries) texts.push_back(e.text);
    return texts;
}

TEST_F(InventoryEdits, ShowListsEveryTopLevelRecord) {
    SampleCharacter c = Inventory();
    // The named record, the storage value 7 and the equipped slot 12 stand beside ordinary items
    // to show how show prints records with no type, no group or no slot name.
    c.items = {SocketedItem(kSlotHead, 1030, {kRuby, kTopaz}), BeltPotion(kMana), NamedRecord(4),
               UnknownStorageItem(7, 80), EquippedItem(12, 1500, 3, 4)};
    const SampleFile file = MakeSampleFile(c);
    const fs::path path = Path("items.d2s");
    WriteBytes(path, file.bytes);
    // Holds the offsets of the five top-level records. The two gems in the head item have no entry
    // of their own, so at[1] is the belt potion.
    const std::vector<std::size_t>& at = file.layout.topLevelRecords;

    const RunResult json = Run({"show", "--json", path.string()});
    ASSERT_EQ(json.status, 0) << json.err;
    // An item with no durability (a maximum of 0: the potions) has null, as a named record does.
    const auto item = [](std::size_t offset, const char* group, int slot, int type, Json name, bool socketed,
                         Json durability, Json gems) {
        // A null group must become a JSON null by hand, because building a Json string from a null
        // pointer is undefined. The socketed count is derived from the gem list, so the two cannot
        // disagree in the expectation.
        return Json{{"offset", offset}, {"named", false}, {"group", group ? Json(group) : Json()}, {"slot", slot},
                    {"typeNumber", type}, {"typeName", name}, {"socketed", socketed}, {"socketedCount", gems.size()},
                    {"durability", durability}, {"gems", gems}};
    };
    // A named record gives null for its slot, type and durability, yet keeps an empty gems array
    // and a count of 0.
    const Json named = {{"offset", at[2]}, {"named", true}, {"group", "stash"}, {"slot", nullptr},
                        {"typeNumber", nullptr}, {"typeName", nullptr}, {"socketed", false}, {"socketedCount", 0},
                        {"durability", nullptr}, {"gems", Json::array()}};
    // The array follows the order of records in the file, while the text output below gathers them
    // by group: slot 12 is last here but comes right after the head item there.
    const Json expected = {
        item(at[0], "equipped", 1, 1030, nullptr, true, {30, 30}, {338, 323}),
        item(at[1], "belt", 0, 353, "Potion: Mana", false, nullptr, Json::array()),
        named,
        item(at[3], nullptr, 0, 80, "Potion: Rancid Gas", false, nullptr, Json::array()),
        item(at[4], "equipped", 12, 1500, nullptr, false, {3, 4}, Json::array()),
    };
    EXPECT_EQ(ParsedJson(json.out)["items"], expected) << json.out;

    const RunResult text = Run({"show", path.string()});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("  Equipped:\n    Head: type 1030, durability 30/30, socketed: Gem: Ruby, Gem: Topaz\n"
                            "    slot 12: type 1500, durability 3/4\n  Belt:\n    Potion: Mana\n"
                            "  Stash:\n    named record\n  No group:\n    Potion: Rancid Gas\n"),
              std::string::npos)
        << text.out;
}

TEST_F(InventoryEdits, Convert) {
    // With 346=353,3,backpack,stash the count of 3 is used up in the order of the groups: both
    // backpack potions, then one from the stash. Four healing potions are left. The range in the
    // refusals, 1 to 7, is the number of items of that type. With no groups given all are tried,
    // but the belt takes no gems, so 346=338 converts 2 + 3 and leaves six rubies with the one
    // already there.
    RunCases({
        {{"--convert", "346=353,3,backpack,stash"}, 0,
         "Converted items from  7     Potion: Healing (Minor) to Potion: Mana\n\n2 items in Backpack\n1 item in Stash\n",
         [](const Outcome& o) {
             EXPECT_EQ(Entries(o.inventory), (std::vector<std::string>{" 1     Gem: Ruby", " 4     Potion: Healing (Minor)",
                                                                       " 3     Potion: Mana"}));
         }},
        {{"--convert=potion: healing (MINOR)=Potion: Mana"}, 0, "2 items in Backpack\n2 items in Belt\n3 items in Stash\n",
         [](const Outcome& o) {
             // The Belt's potions keep their 0x80: "Potion: Mana" reads 10 96 there.
             const std::size_t belt = o.character.m_itemList + 4 + 27 * 6;
             // The offset skips 4 bytes and six records of 27 bytes each: the head item, its three
             // gems, the left-hand item and the chest item. That leads to the first belt potion,
             // whose bytes 8 and 9 are checked.
             EXPECT_EQ(o.character.m_fileImage[belt + 8], 0x10);
             EXPECT_EQ(o.character.m_fileImage[belt + 9], 0x96);
         }},
        {{"--convert", "346=338"}, 0, "2 items in Backpack\n3 items in Stash\n",
         [](const Outcome& o) { EXPECT_EQ(Entries(o.inventory).at(0), " 6     Gem: Ruby"); }},
        {{"--convert", "346=346,backpack"}, 0, "to Potion: Healing (Minor)\n\n2 items in Backpack\n"},
        {{"--convert", "346=338,belt"}, 2, "Cannot convert items in Belt to gems!"},
        {{"--convert", "346=353,cube"}, 2, "the cube holds no items"},
        {{"--convert", "323=353"}, 2, "no item of type Gem: Topaz"},
        {{"--convert", "999=353"}, 2, "\"999\" is no type"},
        {{"--convert", "346=nothing"}, 2, "\"nothing\" is no type"},
        {{"--convert", "346=353,0"}, 2, "Please enter a number between 1 and 7."},
        {{"--convert", "346=353,-1"}, 2, "Please enter a number between 1 and 7."},
        {{"--convert", "346=353,8"}, 2, "Please enter a number between 1 and 7."},
        {{"--convert", "338=353,stash"}, 2, " 1     Gem: Ruby not found in any of the selected groups: Stash"},
        {{"--convert", "346"}, 2, "takes FROM=TO"},
    });
    // A Belt refusal is a warning while other groups convert.
    const Outcome o = Set({"--convert", "346=304"});
    // The status stays 0 because the backpack and stash potions were converted; the belt's refusal
    // goes to standard error as a warning.
    EXPECT_EQ(o.run.status, 0);
    EXPECT_NE(o.run.err.find("warning: --convert 346=304: Cannot convert items in Belt to Potion of Life!"),
              std::string::npos) << o.run.err;
}

TEST_F(InventoryEdits, Durability) {
    const auto row = [](std::uint8_t slot) { return DurabilityRowOf(slot); };
    // The value is split after the option's own equals sign, so --durability=chest=0/60 means row
    // chest, 0 of 60. A current value of 0 is accepted and marks the item broken. Two limits are
    // checked: 51/50 breaks the order of the pair, 256/300 the range up to 255.
    RunCases({
        {{"--durability", "head=40/50"}, 0, "",
         [&](const Outcome& o) {
             EXPECT_EQ(o.inventory.m_curDurability[row(kSlotHead)], 40);
             EXPECT_EQ(o.inventory.m_maxDurability[row(kSlotHead)], 50);
             // The chest keeps the 5 it was built with, so an edit to one row leaves another
             // alone.
             EXPECT_EQ(o.inventory.m_curDurability[row(kSlotChest)], 5);
         }},
        {{"--durability=chest=0/60"}, 0, "",
         [&](const Outcome& o) { EXPECT_TRUE(o.inventory.m_slotFlags[kSlotChest] & kBrokenFlag); }},
        {{"--durability", "left=255/255"}, 0, ""},
        {{"--durability", "boots=1/1"}, 2, "nothing with durability is equipped at boots"},
        {{"--durability", "head=51/50"}, 2, "Current durability must be <= max durability!"},
        {{"--durability", "head=256/300"}, 2, "Please enter an integer between 0 and 255."},
        {{"--durability", "neck=1/1"}, 2, "the rows are head"},
        {{"--durability", "head=7"}, 2, "takes ROW=CUR/MAX"},
        {{"--max-durability"}, 0, "",
         [&](const Outcome& o) {
             for (const std::uint8_t slot : {kSlotHead, kSlotLeftHand, kSlotChest}) {
                 EXPECT_EQ(o.inventory.m_curDurability[row(slot)], 255);
                 EXPECT_EQ(o.inventory.m_maxDurability[row(slot)], 255);
             }
             // Nothing is worn on the feet, so that row must stay at 0 instead of being raised
             // with the others.
             EXPECT_EQ(o.inventory.m_maxDurability[row(kSlotBoots)], 0);
         }},
    });
    // One ruby in the backpack and nothing worn: --max-durability then has nothing to change and
    // is refused, not passed over in silence.
    SampleCharacter bare = Inventory();
    bare.items = {BackpackItem(kRuby)};
    const Outcome o = Set({"--max-durability"}, bare);
    EXPECT_EQ(o.run.status, 2);
    EXPECT_NE(o.run.err.find("nothing is equipped"), std::string::npos) << o.run.err;
}

TEST_F(InventoryEdits, SocketAndUnsocket) {
    // The size with all gems in place, measured from the same sample that Set writes, so the
    // difference below is exactly what the edit removed.
    const std::size_t loaded = BuildCharacterFile(Inventory()).size();
    RunCases({
        {{"--unsocket", "head"}, 0, "",
         [&](const Outcome& o) {
             EXPECT_EQ(o.character.m_socketedCount, 0u);
             // 81 is three gem records of 27 bytes. The head item itself stays, which is why the
             // total is still 11.
             EXPECT_EQ(o.character.m_fileLength, loaded - 81);
             EXPECT_EQ(o.inventory.m_socketHead, 0);
             EXPECT_EQ(o.inventory.m_countTotal, 11);
         }},
        {{"--socket", "left"}, 0, "",
         [](const Outcome& o) {
             EXPECT_EQ(o.inventory.m_socketLeft, 1);
             EXPECT_EQ(o.inventory.m_gemsLeft, 0);
             // A new socket holds no gem, so there is nothing to convert and the button for the
             // left hand stays off. The three socketed items counted below are those in the head.
             EXPECT_FALSE(o.inventory.m_gemButtonEnabled[1]);
             EXPECT_EQ(o.character.m_socketedCount, 3u);
         }},
        {{"--unsocket", "head", "--socket", "head"}, 0, "",
         [](const Outcome& o) {
             // Edits run in the order given, each on the result of the one before. Removing the
             // socket drops its gems, so the new one starts empty.
             EXPECT_EQ(o.inventory.m_socketHead, 1);
             EXPECT_EQ(o.inventory.m_gemsHead, 0);
         }},
        {{"--socket", "head"}, 2, "the item at head is socketed already"},
        {{"--unsocket", "left"}, 2, "the item at left is not socketed"},
        {{"--socket", "right"}, 2, "nothing is equipped at right"},
        {{"--unsocket", "feet"}, 2, "the position is head, left or right"},
    });
}

TEST_F(InventoryEdits, Gems) {
    const auto gems = [](const Outcome& o) { return GemFormsAt(o.inventory, SocketPosition::Head); };
    // Without a count both rubies change; with ",1" the first one does, and the order of the gems
    // is kept. The upper limit in a refusal is the number of matching gems in that item: 1 for
    // topaz, 2 for ruby. The position ends at the first colon, so a name such as "gem: ruby" may
    // hold one itself.
    RunCases({
        {{"--gems", "head:gem: ruby=GEM: DIAMOND"}, 0, "",
         [&](const Outcome& o) {
             EXPECT_EQ(gems(o), (std::vector<std::uint16_t>{RecordForm(kDiamond), RecordForm(kDiamond), RecordForm(kTopaz)}));
         }},
        {{"--gems", "head:338=343,1"}, 0, "",
         [&](const Outcome& o) {
             EXPECT_EQ(gems(o), (std::vector<std::uint16_t>{RecordForm(kDiamond), RecordForm(kRuby), RecordForm(kTopaz)}));
         }},
        {{"--gems", "head:323=343,2"}, 2, "Please enter a number between 1 and 1."},
        {{"--gems", "head:338=343,0"}, 2, "Please enter a number between 1 and 2."},
        {{"--gems", "head:343=338"}, 2, "the item holds no Gem: Diamond"},
        {{"--gems", "left:338=343"}, 2, "the item at left has no socketed gems"},
        {{"--unsocket", "head", "--gems", "head:338=343"}, 2, "the item at head has no socketed gems"},
        {{"--gems", "head:338=353"}, 2, "Potion: Mana is no gem"},
        {{"--gems", "head=338"}, 2, "takes POS:FROM=TO"},
    });
}

}  // namespace
}  // namespace kestrune::clitest
