// The change list between two working states: the main values in the field table's order,
// the skills by name, the items by group, each as the window shows it.
#include <gtest/gtest.h>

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

TEST(ChangeList, SkillsAreComparedByNameOnStatesLeftToDecode) {
    const CharacterState before = Loaded(Sorceress());
    CharacterState after = before;  // neither has decoded its skill table
    const ClassSkills& decoded = EnsureSkillTable(after)[1];
    const SkillSlot& fireBolt = decoded.trees[0].skills[0];
    ASSERT_TRUE(SetSkillLevel(after, fireBolt.fileIndex, 5));
    const std::vector<Change> changes = ListChanges(before, after);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(ChangeLine(changes[0]), "Skill " + std::string(fireBolt.name) + ": 0 -> 5");
    EXPECT_EQ(changes[0].key, "skills." + std::string(fireBolt.name));

    // Another class: the old class's levels go, the new class's skills start from 0.
    CharacterState barbarian = before;
    barbarian.m_classIndex = 4;
    const std::vector<Change> classChange = ListChanges(after, barbarian);
    ASSERT_EQ(classChange.size(), 1u) << ::testing::PrintToString(Lines(after, barbarian));
    EXPECT_EQ(classChange[0].key, "classIndex");
}

}  // namespace
}  // namespace kestrune
