// The file's layout checked from outside the product: a file written byte by byte at the
// offsets of the layout table (tests/support/LayoutFixture.h) loads with every value it holds,
// and a rebuild puts edited values back at those offsets, carrying every other byte.
#include <gtest/gtest.h>

#include "charfile/ReadCharacter.h"
#include "charfile/WriteCharacter.h"
#include "tests/support/LayoutFixture.h"

namespace kestrune {
namespace {

using fixture::LayoutValues;

void ExpectHolds(const CharacterState& s, const LayoutValues& v) {
    EXPECT_EQ(s.m_name, v.name);
    EXPECT_EQ(s.m_status, v.status);
    EXPECT_EQ(s.m_title, v.title);
    EXPECT_EQ(s.m_classIndex, v.classIndex);
    EXPECT_EQ(s.m_level, v.level);
    EXPECT_EQ(s.m_location, v.act);
    EXPECT_EQ(s.m_strength, v.strength);
    EXPECT_EQ(s.m_energy, v.energy);
    EXPECT_EQ(s.m_dexterity, v.dexterity);
    EXPECT_EQ(s.m_vitality, v.vitality);
    EXPECT_EQ(s.m_hasStatPoints, 1u);
    EXPECT_EQ(s.m_statPoints, v.statPoints);
    EXPECT_EQ(s.m_hasSkillPoints, 1u);
    EXPECT_EQ(s.m_skillPoints, v.skillPoints);
    EXPECT_EQ(s.m_life, v.life);
    EXPECT_EQ(s.m_maxLife, v.maxLife);
    EXPECT_EQ(s.m_mana, v.mana);
    EXPECT_EQ(s.m_maxMana, v.maxMana);
    EXPECT_EQ(s.m_stamina, v.stamina);
    EXPECT_EQ(s.m_maxStamina, v.maxStamina);
    EXPECT_EQ(s.m_experience, v.experience);
    EXPECT_EQ(s.m_goldPerson, v.goldPerson);
    EXPECT_EQ(s.m_goldStash, v.goldStash);
    for (unsigned i = 0; i < 30; ++i) EXPECT_EQ(s.m_skillLevels[v.classIndex][i], v.skill(i)) << "skill " << i;
    EXPECT_EQ(s.m_itemList, 661u);
    EXPECT_EQ(s.m_itemCount, 0u);
}

TEST(LayoutFixture, LoadsEveryValueFromItsOffset) {
    CharacterState state = NewCharacterState();
    ASSERT_FALSE(ReadCharacter(state, fixture::LayoutFixtureBytes()));
    ExpectHolds(state, LayoutValues{});
}

TEST(LayoutFixture, RebuildWritesEditedValuesAtTheirOffsetsAndCarriesTheRest) {
    const std::vector<std::uint8_t> loaded = fixture::LayoutFixtureBytes();
    CharacterState state = NewCharacterState();
    ASSERT_FALSE(ReadCharacter(state, loaded));
    state.m_name = "Other";
    state.m_level = 40;
    state.m_strength = 1001, state.m_energy = 1002, state.m_dexterity = 1003, state.m_vitality = 1004;
    state.m_statPoints = 7, state.m_skillPoints = 8;
    state.m_life = 501, state.m_maxLife = 502, state.m_mana = 503, state.m_maxMana = 504;
    state.m_stamina = 505, state.m_maxStamina = 506;
    state.m_experience = 17270800, state.m_goldPerson = 30000, state.m_goldStash = 40000;
    const std::vector<std::uint8_t> f = WriteCharacter(state);
    ASSERT_EQ(f.size(), loaded.size());

    std::vector<std::uint8_t> expected = loaded;
    const auto put = [&](std::size_t at, std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i) expected[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
    };
    for (std::size_t i = 0; i < 16; ++i) expected[8 + i] = i < 5 ? std::uint8_t("Other"[i]) : 0;
    expected[36] = 40;
    put(88, 2 | 16, 2);  // the act and the difficulty of title byte 5; nothing else
    // The stat values keep their upper two bytes, the vital values their bytes 0 and 3.
    put(565, 1001, 2), put(569, 1002, 2), put(573, 1003, 2), put(577, 1004, 2);
    put(581, 7, 4), put(585, 8, 4);
    for (std::size_t i = 0; i < 6; ++i) put(590 + 4 * i, 501 + std::uint32_t(i), 2);
    expected[613] = 40;
    put(617, 17270800, 4), put(621, 30000, 4), put(625, 40000, 4);
    for (std::size_t i = 0; i < f.size(); ++i)
        if (f[i] != expected[i]) ADD_FAILURE() << "byte " << i << ": " << int(f[i]) << ", expected " << int(expected[i]);
}

}  // namespace
}  // namespace kestrune
