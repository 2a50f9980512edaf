// A load decodes none of the skill table; it is decoded when asked for. Whatever happened in between, the table asked for is the one a decode of the whole
// table at every load gives.
#include <gtest/gtest.h>

#include <string>

#include "charfile/ReadCharacter.h"
#include "editing/MainCommands.h"
#include "tools/SampleCharacter.h"

namespace kestrune {
namespace {

sample::SampleCharacter Character(std::uint8_t classIndex, int salt) {
    sample::SampleCharacter c;
    c.classIndex = classIndex;
    for (std::size_t i = 0; i < 30; ++i) c.skills[i] = std::uint8_t((i * 3 + std::size_t(salt)) % 25);  // some above 20
    return c;
}

void Load(CharacterState& state, const sample::SampleCharacter& c) {
    ASSERT_FALSE(ReadCharacter(state, sample::BuildCharacterFile(c)).has_value());
}

// The table as an eager decode makes it from the state's levels.
void ExpectEagerTable(CharacterState& state, const char* when) {
    SkillTable eager;
    InitSkillTable(eager);
    DecodeSkillTable(eager, state.m_skillLevels);
    const SkillTable& table = EnsureSkillTable(state);
    for (int c = 0; c < kClassCount; ++c)
        for (int t = 0; t < kTreesPerClass; ++t) {
            const SkillTree& got = table[std::size_t(c)].trees[std::size_t(t)];
            const SkillTree& want = eager[std::size_t(c)].trees[std::size_t(t)];
            EXPECT_STREQ(got.name, want.name);
            for (int p = 0; p < kSkillsPerTree; ++p) {
                const SkillSlot& g = got.skills[std::size_t(p)];
                const SkillSlot& w = want.skills[std::size_t(p)];
                SCOPED_TRACE(std::string(when) + ": class " + std::to_string(c) + " " + w.name);
                EXPECT_STREQ(g.name, w.name);
                EXPECT_EQ(g.requiredLevel, w.requiredLevel);
                EXPECT_EQ(g.level, w.level);
                EXPECT_EQ(g.prereqCount, w.prereqCount);
                EXPECT_EQ(g.prereqs, w.prereqs);
                EXPECT_EQ(g.fileIndex, w.fileIndex);
            }
        }
}

TEST(SkillTableOnDemand, EqualsTheEagerTableThroughLoadsClassChangesAndCommands) {
    CharacterState state = NewCharacterState();
    Load(state, Character(1, 7));  // Sorceress
    // No other class has been decoded yet: a class change and the command must still reach
    // all 30 skills of the new class.
    ChangeClass(state, 2, nullptr);
    MaximizeAllSkills(state);
    for (std::uint8_t level : state.m_skillLevels[2]) EXPECT_EQ(level, 20);
    ExpectEagerTable(state, "class change and maximize");

    Load(state, Character(4, 1));  // Barbarian: the Necromancer's 20s are gone from both copies
    for (std::uint8_t level : state.m_skillLevels[2]) EXPECT_EQ(level, 0);
    ExpectEagerTable(state, "second load");

    ChangeClass(state, 0, nullptr);
    EXPECT_TRUE(SetSkillLevel(state, 29, 13));
    EXPECT_EQ(state.m_skillLevels[0][29], 13);
    ExpectEagerTable(state, "class change and one level");
}

}  // namespace
}  // namespace kestrune
