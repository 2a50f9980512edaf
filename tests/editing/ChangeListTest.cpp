// The change list between two working states: the main values in the field table's order,
// the skills by name, the items by group, each as the window shows it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editing/ChangeList.h"
#include "editing/MainCommands.h"
#include "tables/ExperienceTable.h"
#include "tests/editing/LoadedCharacter.h"
#include "tools/SampleCharacter.h"

namespace kestrune {
namespace {

std::vector<std::string> Lines(const CharacterState& before, const CharacterState& after) {
    std::vector<std::string> lines;
    for (const Change& change : ListChanges(before, after)) lines.push_back(ChangeLine(change));
    return lines;
}

sample::SampleCharacter Sorceress() {
    sample::SampleCharacter c;
    c.name = "Merlina";
    c.classIndex = 1;
    c.level = 12;
    c.experience = ExperienceThreshold(12);
    c.items = {sample::BackpackItem(353), sample::BackpackItem(353), sample::BackpackItem(353),
               sample::EquippedItem(1, 352, 10, 20)};
    return c;
}

TEST(ChangeList, ListsEveryDifferingValueInTableOrderAsTheWindowShowsIt) {
    sample::SampleCharacter old = Sorceress(), now = Sorceress();
    now.level = 30;
    now.experience = ExperienceThreshold(30);
    now.status = 4;
    now.skills[0] = 5;  // file index 0 of the Sorceress
    now.items = {sample::BackpackItem(356), sample::EquippedItem(1, 352, 255, 255)};
    const CharacterState before = Loaded(old), after = Loaded(now);

    const std::vector<std::string> expected = {
        "Hardcore Mode: Non-Hardcore, never died -> Living Hardcore",
        "Level: 12 -> 30",
        "Experience: " + std::to_string(ExperienceThreshold(12)) + " -> " + std::to_string(ExperienceThreshold(30)),
        "Skill Fire Bolt: 0 -> 5",
        "Head: Potion: Mana (Light), durability 10/20 -> Potion: Mana (Light), durability 255/255",
        "Backpack: 3 x Potion: Mana -> Gem: Skull (Chipped)",
    };
    EXPECT_EQ(Lines(before, after), expected);

    // Bytes the window shows alike still differ, by their numbers.
    CharacterState odd = before;
    odd.m_status = 1;  // shown as "Non-Hardcore, never died", as 0 is
    ASSERT_EQ(Lines(before, odd).size(), 1u);
    EXPECT_EQ(Lines(before, odd)[0], "Hardcore Mode: Non-Hardcore, never died (0) -> Non-Hardcore, never died (1)");

    // A label that asks a question takes no colon.
    EXPECT_EQ(ChangeLine({"hasStatPoints", "Stat points to allocate?", "no", "yes"}), "Stat points to allocate? no -> yes");

    EXPECT_TRUE(ListChanges(before, before).empty());
    EXPECT_TRUE(ListChanges(before, Loaded(old)).empty());
}

// The file index of a skill of the state's class, by name.
int FileIndexOf(CharacterState& state, std::string_view name) {
    for (const SkillTree& tree : EnsureSkillTable(state)[state.m_classIndex].trees)
        for (const SkillSlot& slot : tree.skills)
            if (slot.name == name) return slot.fileIndex;
    ADD_FAILURE() << "no skill " << name;
    return 0;
}

TEST(ChangeList, SkillsAreComparedByNameOnStatesLeftToDecode) {
    const CharacterState before = Loaded(Sorceress());
    CharacterState after = before;  // neither has decoded its skill table
    ASSERT_TRUE(SetSkillLevel(after, FileIndexOf(after, "Ice Bolt"), 5));
    const std::vector<Change> changes = ListChanges(before, after);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(ChangeLine(changes[0]), "Skill Ice Bolt: 0 -> 5");
    EXPECT_EQ(changes[0].key, "skills.Ice Bolt");
}

TEST(ChangeList, AClassChangeListsEverySkillTheFileLosesAndGains) {
    CharacterState sorceress = Loaded(Sorceress());
    ASSERT_TRUE(SetSkillLevel(sorceress, FileIndexOf(sorceress, "Ice Bolt"), 5));
    ASSERT_TRUE(SetSkillLevel(sorceress, FileIndexOf(sorceress, "Warmth"), 1));
    // The class list: the file takes the Amazon's row, which the load left at 0.
    CharacterState amazon = sorceress;
    ASSERT_TRUE(ChangeClass(amazon, 0, [] {}));
    const std::vector<std::string> lost = {"Class: Sorceress -> Amazon", "Skill Ice Bolt: 5 -> 0", "Skill Warmth: 1 -> 0"};
    EXPECT_EQ(Lines(sorceress, amazon), lost);
    ASSERT_TRUE(SetSkillLevel(amazon, FileIndexOf(amazon, "Jab"), 3));
    std::vector<std::string> both = lost;
    both.push_back("Skill Jab: 0 -> 3");
    EXPECT_EQ(Lines(sorceress, amazon), both);
    EXPECT_EQ(CountChanges(sorceress, amazon), both.size());
}

// Changes that no value of the window shows, each with the start of every line that names it
// (the carried bytes are shown in hex).
TEST(ChangeList, NamesWhatTheWindowDoesNotShow) {
    struct Case {
        const char* what;
        void (*file)(sample::SampleCharacter&);  // the second file, made from the first
        void (*state)(CharacterState&);          // then a change to its state
        std::vector<std::string> lines;
    };
    const auto same = [](sample::SampleCharacter&) {};
    const auto asLoaded = [](CharacterState&) {};
    const std::string carried = "Bytes the editor does not show: ";
    const Case cases[] = {
        {"a quest value", same, [](CharacterState& s) { s.m_questData.words[22] = 0x1001; s.m_questData.bytes[5] = 1; },
         {"Quests (Nightmare): "}},
        {"a waypoint", same, [](CharacterState& s) { s.m_waypointData.groups[2][1] = 3; }, {"Waypoints (Hell): "}},
        {"a carried byte", same, [](CharacterState& s) { s.m_fileImage[30] ^= 0xFF; }, {carried}},
        {"the upper bytes of an attribute", [](auto& c) { c.dexterity |= 0x10000; }, asLoaded, {carried}},
        {"the carried byte of a vital value", [](auto& c) { c.maxMana.byte3 = 7; }, asLoaded, {carried + "00 -> 07"}},
        {"the upper bytes of the level value", [](auto& c) { c.levelValueUpper[0] = 1; }, asLoaded, {carried + "00 -> 01"}},
        {"the item list's marker", [](auto& c) { c.itemListMarker = 0x4D4B; }, asLoaded, {carried + "4a -> 4b"}},
        {"the bytes after the items", [](auto& c) { c.tail = {1, 2, 3}; }, asLoaded,
         {"Bytes after the items: 0 bytes -> 3 bytes"}},
        {"a record's byte that no text shows", [](auto& c) { c.items[0].seed = 9; }, asLoaded,
         {"Backpack: 3 x Potion: Mana -> 3 x Potion: Mana (record bytes differ)"}},
        {"the same items in another order", [](auto& c) { std::swap(c.items[0], c.items[3]); }, asLoaded,
         {"Item records: the same items -> in another order"}},
        {"an item where no durability row shows it", [](auto& c) { c.items.push_back(sample::EquippedItem(6, 352, 1, 1)); },
         asLoaded, {"Equipped: nothing -> Potion: Mana (Light)"}},
        {"a record of no group", [](auto& c) { c.items.push_back(sample::UnknownStorageItem(7, 500)); }, asLoaded,
         {"No group: nothing -> type 500"}},
        // What the file does not store changes nothing.
        {"stat points without their box", same, [](CharacterState& s) { s.m_statPoints = 40; }, {}},
        {"the current life of the dead hardcore", same, [](CharacterState& s) { s.m_status = s.m_loadedStatus = 12; s.m_life = 0; }, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        sample::SampleCharacter now = Sorceress();
        k.file(now);
        CharacterState before = Loaded(Sorceress()), after = Loaded(now);
        k.state(after);
        if (std::string_view(k.what).ends_with("dead hardcore")) before.m_status = before.m_loadedStatus = 12;
        const std::vector<std::string> lines = Lines(before, after);
        ASSERT_EQ(lines.size(), k.lines.size()) << ::testing::PrintToString(lines);
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(lines[i].starts_with(k.lines[i])) << lines[i];
        EXPECT_EQ(CountChanges(before, after), lines.size());
    }
}

// A save of an unedited character names the bytes it writes otherwise than the file held them.
TEST(ChangeList, ASaveNamesWhatItCorrectsInTheFileAsLoaded) {
    struct Case {
        const char* what;
        void (*file)(sample::SampleCharacter&);
        std::optional<std::string> line;
    };
    const Case cases[] = {
        {"values in range", [](auto&) {}, std::nullopt},
        {"a skill level above 20", [](auto& c) { c.skills[4] = 25; }, "Bytes a save corrects: 19 -> 14"},
        {"a level above 99", [](auto& c) { c.level = 120; }, "Bytes a save corrects: 78 78 -> 63 63"},
        {"other bits of the location word", [](auto& c) { c.locationWord = 0x0100; }, "Bytes a save corrects: 01 -> 00"},
        {"gold in stash stored as 0", [](auto& c) { c.goldStash = 0; }, "Bytes a save corrects: 761 bytes -> 757 bytes"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        sample::SampleCharacter c = Sorceress();
        c.goldStash = 7;
        k.file(c);
        const CharacterState loaded = Loaded(c);
        const auto corrected = LoadCorrections(loaded);
        EXPECT_EQ(corrected ? std::optional(ChangeLine(*corrected)) : std::nullopt, k.line);
        // First in a save's list, and not in the list between two characters.
        CharacterState edited = loaded;
        edited.m_level = 30;
        const std::vector<Change> save = ListChangesOfSave(loaded, edited);
        ASSERT_EQ(save.size(), ListChanges(loaded, edited).size() + (k.line ? 1 : 0));
        if (k.line) {
            EXPECT_EQ(save.front().key, kCorrectedKey);
        }
    }
}

}  // namespace
}  // namespace kestrune
