// Where loading finds the stats, skills and item list for each presence mask, and the limits
// it applies to the values it takes.
#include <gtest/gtest.h>

#include "CharfileTestSupport.h"
#include "tables/GoldLimits.h"

namespace kestrune {
namespace {

using namespace kestrune::testing;

// 0 stands for "not stored".
struct PositionCase {
    const char* name;
    // The status byte and the two presence mask bytes are the inputs; the other numbers are the
    // file offsets expected from them.
    std::uint8_t status, low, high;
    std::size_t statPoints, skillPoints, life, maxLife, levelValue, experience, goldPerson, goldStash;
    // The marker is the two letters "if". The 30 skill bytes follow it, then the item list, so
    // itemList is marker + 32.
    std::size_t marker, itemList;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PositionCase. Failures then print the case's name and not its raw bytes.
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

// Values are four bytes each and a missing one moves all later ones down by 4. With everything
// stored: points at 581 and 585, life at 589, five more vitals from 593, level at 613, experience
// and gold at 617 to 625, marker at 629. In these rows low bits 0x10 and 0x20 bring stat and skill
// points, high bits 0x20, 0x40 and 0x80 experience, gold on person and stash. Unlisted bytes bring
// none: 0x9E has bit 0x10 but no points. Life is missing only where the status is 12.
const PositionCase kPositions[] = {
    {"DeadHardcoreStatPointsOnly", 12, 0x9F, 0x1F, 581, 0, 0, 585, 605, 0, 0, 0, 609, 641},
    {"EverythingStored", 0, 0xFF, 0xFF, 581, 585, 589, 593, 613, 617, 621, 625, 629, 661},
    {"NoPointValuesCF", 0, 0xCF, 0x1F, 0, 0, 581, 585, 605, 0, 0, 0, 609, 641},
    {"NoPointValues8FLifeStillRead", 0, 0x8F, 0x1F, 0, 0, 581, 585, 605, 0, 0, 0, 609, 641},
    {"DeadHardcoreIgnoresBit6", 12, 0xFF, 0x1F, 581, 585, 0, 589, 609, 0, 0, 0, 613, 645},
    {"SkillPointsOnlyGoldOnPersonOnly", 4, 0xEF, 0x5F, 0, 581, 585, 589, 609, 0, 613, 0, 617, 649},
    {"SkillPointsAFStashOnly", 8, 0xAF, 0x9F, 0, 581, 585, 589, 609, 0, 0, 613, 617, 649},
    {"StatPointsDFExperienceOnly", 0, 0xDF, 0x3F, 581, 0, 585, 589, 609, 613, 0, 0, 617, 649},
    {"BothPointsBFExperienceAndGold", 0, 0xBF, 0x7F, 581, 585, 589, 593, 613, 617, 621, 0, 625, 657},
    {"ExperienceAndStash", 0, 0xCF, 0xBF, 0, 0, 581, 585, 605, 609, 0, 613, 617, 649},
    {"BothGolds", 0, 0xCF, 0xDF, 0, 0, 581, 585, 605, 0, 609, 613, 617, 649},
    {"UnlistedLowByteMeansNoPoints", 0, 0x9E, 0x1F, 0, 0, 581, 585, 605, 0, 0, 0, 609, 641},
    {"UnlistedHighByteMeansNoneOfThree", 0, 0xCF, 0x3E, 0, 0, 581, 585, 605, 0, 0, 0, 609, 641},
    {"HighByteWithoutBaseBits", 0, 0xCF, 0xE0, 0, 0, 581, 585, 605, 0, 0, 0, 609, 641},
};

class LoadPositions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(LoadPositions, ValuesComeFromTheirOffsets) {
    const PositionCase& p = GetParam();
    // The values differ from one another, so reading a neighbouring offset gives a wrong number
    // and not a lucky match.
    sample::SampleCharacter c = Distinct();
    c.status = p.status;
    c.statMaskLow = p.low;
    c.statMaskHigh = p.high;
    const Bytes bytes = sample::BuildCharacterFile(c);
    const CharacterState state = LoadBytes(bytes);

    // The generator put each value where the layout says (checked against literal offsets),
    // and loading took it from there.
    auto stored = [&](std::size_t at, std::uint32_t value) {
        // Offset 0 means the value is absent, and there is nothing in the file to compare.
        if (at) {
            EXPECT_EQ(Le32(bytes, at), value) << "at " << at;
        }
    };
    stored(p.statPoints, 111);
    stored(p.skillPoints, 222);
    stored(p.experience, 33333333);
    stored(p.goldPerson, 44444);
    stored(p.goldStash, 55555);
    // A vital's number is the 16 bits in its middle two bytes, hence the + 1. Bytes 0 and 3 hold
    // other values, such as 0x11 and 0x12 around life's 1001.
    if (p.life) {
        EXPECT_EQ(Le16(bytes, p.life + 1), 1001);
    }
    EXPECT_EQ(Le16(bytes, p.maxLife + 1), 1002);
    EXPECT_EQ(bytes[p.levelValue], 44);
    EXPECT_EQ(bytes[p.marker], 'i');
    EXPECT_EQ(bytes[p.marker + 1], 'f');

    EXPECT_EQ(state.m_hasStatPoints, p.statPoints ? 1u : 0u);
    // Points that are not stored load as 1, not 0, and the has flag beside them tells the
    // difference from a stored 1. Missing experience and gold load as 0.
    EXPECT_EQ(state.m_statPoints, p.statPoints ? 111u : 1u);
    EXPECT_EQ(state.m_hasSkillPoints, p.skillPoints ? 1u : 0u);
    EXPECT_EQ(state.m_skillPoints, p.skillPoints ? 222u : 1u);
    EXPECT_EQ(state.m_life, p.life ? 1001u : 1u);
    EXPECT_EQ(state.m_maxLife, 1002u);
    EXPECT_EQ(state.m_mana, 1003u);
    EXPECT_EQ(state.m_maxMana, 1004u);
    EXPECT_EQ(state.m_stamina, 1005u);
    EXPECT_EQ(state.m_maxStamina, 1006u);
    EXPECT_EQ(state.m_experience, p.experience ? 33333333u : 0u);
    EXPECT_EQ(state.m_goldPerson, p.goldPerson ? 44444u : 0u);
    EXPECT_EQ(state.m_goldStash, p.goldStash ? 55555u : 0u);
    EXPECT_EQ(state.statMaskLow, p.low);
    EXPECT_EQ(state.statMaskHigh, p.high);

    // Without a stored life, the vitals begin with the maximum life.
    const std::size_t firstVital = p.life ? p.life : p.maxLife;
    EXPECT_EQ(state.m_vitalsPos, firstVital);
    EXPECT_EQ(state.m_itemList, p.itemList);
    EXPECT_EQ(state.m_itemList, p.marker + 32);
    // The skill bytes of this character are i % 21, so at most 20, and loading does not have to
    // limit them. They belong in the row of class 2.
    for (std::size_t i = 0; i < 30; ++i) EXPECT_EQ(state.m_skillLevels[2][i], bytes[p.marker + 2 + i]);
    // The two records held in sockets are counted apart from the five items, but lie in the same
    // list.
    EXPECT_EQ(state.m_itemCount, 5);
    EXPECT_EQ(state.m_socketedCount, 2u);
    // A 4-byte header and seven records of 27 bytes make 193 bytes; a list at 661 ends at 854.
    EXPECT_EQ(state.m_itemListEnd, p.itemList + 4 + 27 * 7);
    EXPECT_EQ(state.m_fileLength, bytes.size());
    EXPECT_EQ(state.m_fileImage, bytes);
}

// GoogleTest needs each generated name to be unique and made of letters, digits and underscores,
// which limits the names in the table.
INSTANTIATE_TEST_SUITE_P(Masks, LoadPositions, ::testing::ValuesIn(kPositions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadFixedFields, NameStatusClassTitleLocation) {
    struct Case {
        const char* what;
        std::string name;
        std::uint8_t status, title;
        std::uint16_t locationWord;
        std::string loadedName;
        std::int32_t location;
        std::array<std::uint8_t, 4> itemData;
    };
    // A title replaces one of the four base values 0, 4, 8 and 12: the entry at title / 4 holds
    // the title itself. Title 9 gives 9 / 4 = 2, so entry 2 changes from 8 to 9. The location is
    // the low two bits of its word, so 0x0022 gives 2 and 0x0103 gives 3. A name of sixteen
    // characters has no zero to end it and must still load whole.
    const Case cases[] = {
        {"plain", "Rhea", 0, 0, 0x0000, "Rhea", 0, {0, 4, 8, 12}},
        {"name of sixteen characters without zero", "ABCDEFGHIJKLMNOP", 4, 5, 0x0011, "ABCDEFGHIJKLMNOP", 1, {0, 5, 8, 12}},
        {"title 9 keeps its low bits", "X", 8, 9, 0x0022, "X", 2, {0, 4, 9, 12}},
        {"title 15", "Y", 12, 15, 0xFFFF, "Y", 3, {0, 4, 8, 15}},
        {"status with other bits", "Z", 36, 3, 0x0103, "Z", 3, {3, 4, 8, 12}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        sample::SampleCharacter c;
        c.name = k.name;
        c.status = k.status;
        c.title = k.title;
        c.classIndex = 3;
        c.locationWord = k.locationWord;
        const CharacterState state = Load(c);
        EXPECT_EQ(state.m_name, k.loadedName);
        // The status is kept with bits other than 4 and 8, as in 36 = 32 + 4, and loading sets
        // both copies alike.
        EXPECT_EQ(state.m_status, k.status);
        EXPECT_EQ(state.m_loadedStatus, k.status);
        EXPECT_EQ(state.m_classIndex, 3);
        EXPECT_EQ(state.m_title, k.title);
        EXPECT_EQ(state.m_titleItemData, k.itemData);
        EXPECT_EQ(state.m_location, k.location);
    }
}

TEST(LoadLimits, LevelAttributesVitalsAndSkills) {
    struct Case {
        const char* what;
        // Plain function pointers take the generic lambdas below only because those capture
        // nothing.
        void (*edit)(sample::SampleCharacter&);
        void (*check)(const CharacterState&);
    };
    // Levels are held to 1 to 99, attributes to 10 to 9000 and skills to 20; vitals stop at 8000,
    // and a current value also stops at its maximum. Strength uses its low 16 bits: 0x00070064
    // gives 0x64 = 100. With status 12 no life is stored and 1 is taken, but a maximum of 0 still
    // brings it down to 0.
    const Case cases[] = {
        {"level 0 loads as 1", [](auto& c) { c.level = 0; }, [](const auto& s) { EXPECT_EQ(s.m_level, 1); }},
        {"level 150 loads as 99", [](auto& c) { c.level = 150; }, [](const auto& s) { EXPECT_EQ(s.m_level, 99); }},
        {"level 99 stays", [](auto& c) { c.level = 99; }, [](const auto& s) { EXPECT_EQ(s.m_level, 99); }},
        {"strength 5 loads as 10", [](auto& c) { c.strength = 5; }, [](const auto& s) { EXPECT_EQ(s.m_strength, 10u); }},
        {"upper half of strength ignored", [](auto& c) { c.strength = 0x00070064; },
         [](const auto& s) { EXPECT_EQ(s.m_strength, 100u); }},
        {"energy 9001 loads as 9000", [](auto& c) { c.energy = 9001; }, [](const auto& s) { EXPECT_EQ(s.m_energy, 9000u); }},
        {"dexterity 0 loads as 10", [](auto& c) { c.dexterity = 0; }, [](const auto& s) { EXPECT_EQ(s.m_dexterity, 10u); }},
        {"vitality 65535 loads as 9000", [](auto& c) { c.vitality = 0xFFFF; },
         [](const auto& s) { EXPECT_EQ(s.m_vitality, 9000u); }},
        {"maximum mana 9000 and mana 8500 load as 8000",
         [](auto& c) { c.maxMana = {9000}; c.mana = {8500}; },
         [](const auto& s) { EXPECT_EQ(s.m_maxMana, 8000u); EXPECT_EQ(s.m_mana, 8000u); }},
        {"current life above its maximum", [](auto& c) { c.life = {300}; c.maxLife = {200}; },
         [](const auto& s) { EXPECT_EQ(s.m_life, 200u); EXPECT_EQ(s.m_maxLife, 200u); }},
        {"stamina above its maximum", [](auto& c) { c.stamina = {8001}; c.maxStamina = {8001}; },
         [](const auto& s) { EXPECT_EQ(s.m_stamina, 8000u); EXPECT_EQ(s.m_maxStamina, 8000u); }},
        {"dead hardcore life is 1", [](auto& c) { c.status = 12; c.maxLife = {50}; },
         [](const auto& s) { EXPECT_EQ(s.m_life, 1u); }},
        {"dead hardcore life 0 with maximum 0", [](auto& c) { c.status = 12; c.maxLife = {0}; },
         [](const auto& s) { EXPECT_EQ(s.m_life, 0u); }},
        {"vital bytes 0 and 3 are not part of the number", [](auto& c) { c.maxLife = {77, 0xFF, 0xFF}; c.life = {70, 0xFF, 0xFF}; },
         [](const auto& s) { EXPECT_EQ(s.m_maxLife, 77u); EXPECT_EQ(s.m_life, 70u); }},
        {"skill byte 35 loads as 20, other classes all 0",
         [](auto& c) { c.classIndex = 4; c.skills.fill(35); c.skills[7] = 20; c.skills[8] = 3; },
         [](const auto& s) {
             // Classes 0 to 3 must be empty, since a file holds the skills of its own class only.
             for (int k = 0; k < 4; ++k)
                 for (auto level : s.m_skillLevels[std::size_t(k)]) EXPECT_EQ(level, 0);
             EXPECT_EQ(s.m_skillLevels[4][0], 20);
             EXPECT_EQ(s.m_skillLevels[4][7], 20);
             EXPECT_EQ(s.m_skillLevels[4][8], 3);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        sample::SampleCharacter c;
        k.edit(c);
        k.check(Load(c));
    }
}

TEST(LoadLimits, DecodedSkillTableHoldsTheLoadedLevels) {
    sample::SampleCharacter c;
    c.classIndex = 1;
    // Bytes 0 to 20 stay distinct, so a slot with a wrong level shows up; 21 to 29 all load as 20.
    // That is why the slots are compared with the loaded levels and not with i.
    for (std::size_t i = 0; i < 30; ++i) c.skills[i] = std::uint8_t(i);
    CharacterState state = Load(c);
    int seen = 0;
    for (const auto& tree : EnsureSkillTable(state)[1].trees)
        for (const auto& slot : tree.skills) {
            EXPECT_EQ(slot.level, state.m_skillLevels[1][slot.fileIndex]) << slot.name;
            ++seen;
        }
    // The loops would pass without a check on empty trees, so the count proves that 30 slots were
    // compared.
    EXPECT_EQ(seen, 30);
}

TEST(LoadLimits, GoldAboveTheLevelsLimitsSetsTheFlag) {
    struct Case {
        std::uint8_t level;
        std::optional<std::uint32_t> person, stash;
        int flag;
    };
    // In these rows the limit on person is 10000 times the level: at level 5, 50000 is allowed and
    // 50001 sets the flag. The stash has its own limit, and going over either one is enough, as
    // with 100001 at level 10. A missing amount sets nothing.
    const Case cases[] = {
        {5, 50000, std::nullopt, 0},
        {5, 50001, std::nullopt, 1},
        {5, std::nullopt, 50000, 0},
        {5, std::nullopt, 50001, 1},
        {10, 100000, 100000, 0},
        {10, 100000, 100001, 1},
        {0, 10001, std::nullopt, 1},  // the clamped level 1 decides
        {150, 990000, 500000, 0},     // the clamped level 99 decides
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.level));
        sample::SampleCharacter c;
        c.level = k.level;
        c.goldPerson = k.person;
        c.goldStash = k.stash;
        EXPECT_EQ(Load(c).m_goldOverLimit, k.flag);
    }
}

TEST(LoadState, QuestAndWaypointFieldsMirrorTheirBytes) {
    const Bytes bytes = sample::BuildCharacterFile(Distinct());
    const CharacterState state = LoadBytes(bytes);
    // Hell, Act IV, third quest word: block 330, group 48, word offset 4 + 2 * 2.
    EXPECT_EQ(state.m_questData.words[2 * 21 + 18 + 2], Le16(bytes, 330 + 48 + 8));
    // The difficulty blocks lie 96 bytes apart (138, 234, 330) and the act groups 16 apart, so Act
    // III of Nightmare starts at 234 + 2 * 16. This field mirrors the first byte of that group.
    EXPECT_EQ(state.m_questData.bytes[1 * 4 + 2], bytes[234 + 32]);       // Nightmare, Act III
    // The words of a difficulty are numbered without gaps, six for each of the first three acts.
    // In the file the sixth word lies at 4 + 2 * 5 = 14 within its group.
    EXPECT_EQ(state.m_questData.words[0 * 21 + 6 + 5], Le16(bytes, 138 + 16 + 14));  // Normal, Act II, 6th
    // Each difficulty has five waypoint bytes, starting at 438, 462 and 486.
    for (std::size_t d = 0; d < 3; ++d)
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(state.m_waypointData.groups[d][i], bytes[438 + 24 * d + i]);
}

TEST(LoadState, SecondLoadReplacesEverything) {
    CharacterState state = Load(Distinct());
    state.m_strength = 5000;
    state.m_name = "Edited";
    state.m_goldOverLimit = 1;
    // Class 0 is neither the first file's class 2 nor the second's class 1, so this 9 goes away
    // only if loading clears the other classes too.
    state.m_skillLevels[0][0] = 9;
    sample::SampleCharacter other;
    other.name = "Other";
    other.classIndex = 1;
    other.status = 12;
    ASSERT_FALSE(ReadCharacter(state, sample::BuildCharacterFile(other)).has_value());
    EXPECT_EQ(state.m_name, "Other");
    EXPECT_EQ(state.m_strength, 20u);
    EXPECT_EQ(state.m_goldOverLimit, 0);
    EXPECT_EQ(state.m_skillLevels[0][0], 0);
    // Distinct carried both kinds of points; the second file stores none, so the flag and the
    // value must fall back as on a first load.
    EXPECT_EQ(state.m_hasStatPoints, 0u);
    EXPECT_EQ(state.m_statPoints, 1u);
    EXPECT_EQ(state.m_experience, 0u);
    EXPECT_EQ(state.m_loadedStatus, 12);
}

TEST(LoadState, ResetWorkingStateClearsValuesAndKeepsWhatLoadingSets) {
    CharacterState state = Load(Distinct());
    // Set by hand, because this Load works on bytes in memory and has no path to record.
    state.m_filePath = "/saves/Distinct.d2s";
    ResetWorkingState(state);
    EXPECT_EQ(state.m_name, "");
    EXPECT_EQ(state.m_level, 0);
    EXPECT_EQ(state.m_location, 0);
    EXPECT_EQ(state.m_experience + state.m_strength + state.m_life + state.m_maxStamina + state.m_goldStash, 0u);
    // Reset points go back to 1, the same value that loading gives to points that are not stored.
    EXPECT_EQ(state.m_statPoints, 1u);
    EXPECT_EQ(state.m_skillPoints, 1u);
    EXPECT_EQ(state.m_hasStatPoints + state.m_hasSkillPoints, 0u);
    EXPECT_EQ(state.statMask(), 0);
    EXPECT_EQ(state.m_layoutShift, 0);
    // Left alone: the path, the status bytes, the title data, the skill levels and the image.
    EXPECT_EQ(state.m_filePath, "/saves/Distinct.d2s");
    EXPECT_EQ(state.m_loadedStatus, 0);
    EXPECT_EQ(state.m_titleItemData, (std::array<std::uint8_t, 4>{0, 4, 8, 12}));
    // Distinct is class 2 with skill byte i % 21, so the loaded 1 at index 1 is still there.
    EXPECT_EQ(state.m_skillLevels[2][1], 1);
    EXPECT_FALSE(state.m_fileImage.empty());
}

TEST(LoadState, NewStateHasTheValuesOfConstruction) {
    const CharacterState state = NewCharacterState();
    // A new state has location -1, while ResetWorkingState leaves 0.
    EXPECT_EQ(state.m_location, -1);
    EXPECT_EQ(state.m_statPoints, 1u);
    EXPECT_FALSE(state.loaded());
    // A first character other than zero means the name is filled in, so the table can be read
    // before any file is loaded.
    EXPECT_NE(state.m_skillTable[0].trees[0].name[0], '\0');  // the table is built
}

}  // namespace
}  // namespace kestrune
