// The main window's commands on the working state.
#include <gtest/gtest.h>

#include "editing/FieldChecks.h"
#include "editing/MainCommands.h"
#include "tests/editing/LoadedCharacter.h"
#include "tools/SampleCharacter.h"

namespace kestrune {
namespace {

// The commands are called directly on a state loaded from this generated character, and the tests
// look at which members changed and which were left alone. Skill levels are held twice, in
// m_skillLevels by class and file index and in the decoded m_skillTable, and a command that sets a
// level has to write both. The gold, title and skill values are distinct on purpose of comparison,
// so a command that touches too much shows up. ChangeClass also takes a callback, which must run
// while the old class is still set.
sample::SampleCharacter Barbarian() {
    sample::SampleCharacter character;
    character.classIndex = 4;
    character.title = 5;
    character.level = 20;
    character.experience = 537513;
    character.goldPerson = 1234;
    character.goldStash = 4321;
    for (int i = 0; i < 30; ++i) character.skills[std::size_t(i)] = std::uint8_t(i % 4);
    return character;
}

// The same class and the indexes 5 and -1, which lie outside the five classes, return false before
// the callback is run.
TEST(MainCommand, SameClassDoesNothingNotEvenTheExchange) {
    CharacterState state = Loaded(Barbarian());
    int exchanges = 0;
    EXPECT_FALSE(ChangeClass(state, 4, [&] { ++exchanges; }));
    EXPECT_FALSE(ChangeClass(state, 5, [&] { ++exchanges; }));
    EXPECT_FALSE(ChangeClass(state, -1, [&] { ++exchanges; }));
    EXPECT_EQ(exchanges, 0);
    EXPECT_EQ(state.m_classIndex, 4);
}

TEST(MainCommand, ClassChangeTakesValuesFirstAndKeepsEverythingElse) {
    CharacterState state = Loaded(Barbarian());
    const CharacterState before = state;
    // 0xFF is no class index, so the 4 expected below also proves that the callback was called.
    std::uint8_t classDuringExchange = 0xFF;
    EXPECT_TRUE(ChangeClass(state, 0, [&] { classDuringExchange = state.m_classIndex; }));
    EXPECT_EQ(classDuringExchange, 4);  // the exchange runs before the class changes
    EXPECT_EQ(state.m_classIndex, 0);
    EXPECT_EQ(state.m_title, before.m_title);
    EXPECT_EQ(state.m_strength, before.m_strength);
    // The levels of the old class stay stored, so changing the class doesn't by itself lose them.
    EXPECT_EQ(state.m_skillLevels, before.m_skillLevels);
}

// A title entry stands for a step of four: entry 3 gives 12. The loaded title 9 is in step 2 (9 /
// 4), so choosing entry 2 gives 9 again and not 8. Entry 4 is out of range and changes nothing.
TEST(MainCommand, TitleAndHardcoreEntries) {
    sample::SampleCharacter character = Barbarian();
    character.title = 9;  // step 2, low bits 1
    CharacterState state = Loaded(character);
    ChooseTitle(state, 0);
    EXPECT_EQ(state.m_title, 0);
    ChooseTitle(state, 2);
    EXPECT_EQ(state.m_title, 9);  // the loaded byte comes back
    ChooseTitle(state, 3);
    EXPECT_EQ(state.m_title, 12);
    ChooseTitle(state, 4);
    EXPECT_EQ(state.m_title, 12);

    state.m_status = 36;  // extra bits are dropped by a choice
    ChooseHardcoreEntry(state, 2);
    EXPECT_EQ(state.m_status, 8);
    ChooseHardcoreEntry(state, 1);
    EXPECT_EQ(state.m_status, 4);
    // The two functions treat extra bits differently. HardcoreEntry ignores the 32 in 36 and finds
    // entry 1, while LoadedHardcoreEntry needs an exact match and gives -1, no entry.
    EXPECT_EQ(HardcoreEntry(36), 1);
    EXPECT_EQ(LoadedHardcoreEntry(36), -1);
    EXPECT_EQ(LoadedHardcoreEntry(12), 3);
}

// The toggles return the new setting. Switching the points off leaves the number in place, so the
// 7 is there again when they are switched on.
TEST(MainCommand, PointsTogglesKeepTheirValues) {
    sample::SampleCharacter character = Barbarian();
    character.skillPoints = 7;
    CharacterState state = Loaded(character);
    ASSERT_EQ(state.m_hasSkillPoints, 1u);
    EXPECT_FALSE(ToggleSkillPoints(state));
    EXPECT_EQ(state.m_skillPoints, 7u);
    EXPECT_TRUE(ToggleSkillPoints(state));
    EXPECT_EQ(state.m_skillPoints, 7u);
    EXPECT_TRUE(ToggleStatPoints(state));
    EXPECT_EQ(state.m_statPoints, 1u);
    EXPECT_FALSE(ToggleStatPoints(state));
}

TEST(MainCommand, PointsEditsFollowTheLoadedLowByte) {
    struct Case {
        std::uint8_t low;
        bool stat, skill;
    };
    // In these cases bit 0x10 enables the stat edit and 0x20 the skill edit, and 0x40 makes no
    // difference. That holds with the top bit and the low four bits set: 0x1F lacks the first and
    // 0xDE one of the others, so both edits stay off.
    const Case cases[] = {{0x9F, true, false}, {0xDF, true, false}, {0xAF, false, true},
                          {0xEF, false, true}, {0xBF, true, true},  {0xFF, true, true},
                          {0xDE, false, false}, {0x8F, false, false}, {0xCF, false, false},
                          {0x1F, false, false}};
    for (const Case& tc : cases) {
        EXPECT_EQ(PointsEditsForMask(tc.low, true), (PointsEditsEnabled{tc.stat, tc.skill})) << int(tc.low);
        // With false as the second argument both edits are off whatever the mask says.
        EXPECT_EQ(PointsEditsForMask(tc.low, false), (PointsEditsEnabled{false, false}));
    }
}

// Reviving takes away the 8 and keeps the 4, so 12 becomes 4 and a dead hardcore character stays
// hardcore.
TEST(MainCommand, MaximizeAllStatsRevivesTheDeadAndLeavesTheGold) {
    struct Case {
        std::uint8_t status, after;
    };
    for (const Case tc : {Case{12, 4}, Case{8, 0}, Case{4, 4}, Case{0, 0}}) {
        sample::SampleCharacter character = Barbarian();
        character.status = tc.status;
        CharacterState state = Loaded(character);
        MaximizeAllStats(state);
        EXPECT_EQ(state.m_status, tc.after);
        EXPECT_EQ(HardcoreEntry(state.m_status), tc.after / 4);
        EXPECT_EQ(state.m_level, 99);
        // This is the threshold of level 99, so level and experience agree after the command.
        EXPECT_EQ(state.m_experience, 3520485254u);
        EXPECT_EQ(state.m_title, 15);
        for (std::uint32_t v : {state.m_strength, state.m_dexterity, state.m_vitality, state.m_energy})
            EXPECT_EQ(v, 9000u);
        for (std::uint32_t v : {state.m_life, state.m_maxLife, state.m_mana, state.m_maxMana,
                                state.m_stamina, state.m_maxStamina})
            EXPECT_EQ(v, 8000u);
        EXPECT_EQ(state.m_goldPerson, 1234u);
        EXPECT_EQ(state.m_goldStash, 4321u);
        EXPECT_EQ(state.m_classIndex, 4);
    }
}

// The limits follow m_level alone; the experience still belongs to level 20 here. The carried gold
// grows by 10000 a level, and the stash goes from 50000 to 500000.
TEST(MainCommand, MaximizeGoldAtTheLevelsLimits) {
    CharacterState state = Loaded(Barbarian());
    state.m_level = 1;
    MaximizeGold(state);
    EXPECT_EQ(state.m_goldPerson, 10000u);
    EXPECT_EQ(state.m_goldStash, 50000u);
    state.m_level = 99;
    MaximizeGold(state);
    EXPECT_EQ(state.m_goldPerson, 990000u);
    EXPECT_EQ(state.m_goldStash, 500000u);
}

TEST(MainCommand, MaximizeAllSkillsWritesBothCopiesOfTheCurrentClassOnly) {
    CharacterState state = Loaded(Barbarian());
    // A null callback is accepted, and the class still changes.
    ChangeClass(state, 1, nullptr);
    MaximizeAllSkills(state);
    const CharacterState once = state;
    // The second run must leave the levels as the first one set them.
    MaximizeAllSkills(state);
    EXPECT_EQ(state.m_skillLevels, once.m_skillLevels);
    for (const SkillTree& tree : state.m_skillTable[1].trees)
        for (const SkillSlot& slot : tree.skills) EXPECT_EQ(slot.level, 20);
    for (std::uint8_t level : state.m_skillLevels[1]) EXPECT_EQ(level, 20);
    // The loaded pattern i % 4 is still there for class 4, so the command wrote to the current
    // class and not to the character's earlier one.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(state.m_skillLevels[4][std::size_t(i)], i % 4);  // the Barbarian's stay
}

// Index 17 was loaded with level 1 (17 % 4), so the 20 in both copies comes from this call.
TEST(MainCommand, SetSkillLevelByFileIndex) {
    CharacterState state = Loaded(Barbarian());
    EXPECT_TRUE(SetSkillLevel(state, 17, 20));
    EXPECT_EQ(state.m_skillLevels[4][17], 20);
    int slotsAt17 = 0;
    for (const SkillTree& tree : state.m_skillTable[4].trees)
        for (const SkillSlot& slot : tree.skills)
            if (slot.fileIndex == 17) {
                ++slotsAt17;
                EXPECT_EQ(slot.level, 20);
            }
    // Without this count the loop above would pass even if no slot had the file index 17.
    EXPECT_EQ(slotsAt17, 1);
    const SkillLevels before = state.m_skillLevels;
    // Valid indexes run from 0 to 29 and levels go up to 20. Values outside are refused, not
    // clamped, and nothing is written.
    EXPECT_FALSE(SetSkillLevel(state, 30, 1));
    EXPECT_FALSE(SetSkillLevel(state, -1, 1));
    EXPECT_FALSE(SetSkillLevel(state, 3, 21));
    EXPECT_EQ(state.m_skillLevels, before);
}

// The notices are compared whole, so the two blanks between sentences and the missing icon matter
// as well.
TEST(MainCommand, NoticeTexts) {
    EXPECT_EQ(WaypointsQuestsNotice(),
              (Notice{"Waypoint and Quest editing is being fixed.  It will be enabled in the next version.",
                      "*** WARNING ***", MessageIcon::None}));
    EXPECT_EQ(MiscellaneousNotice(),
              (Notice{"Imbue and Reset Secret Cow Level are being fixed.  They will be enabled in the next version.",
                      "*** WARNING ***", MessageIcon::None}));
}

}  // namespace
}  // namespace kestrune
