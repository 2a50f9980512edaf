/*
 * Checks the conversion between experience and level in both directions, and the gold limits that
 * depend on level. Hand-picked edge values come first, then a walk over all 99 levels against an
 * independently typed list, so that a wrong entry in the table under test cannot confirm itself.
 * The last tests cover levels outside the table and the steps of the gold limits.
 */
#include "tables/ExperienceTable.h"

#include <gtest/gtest.h>

#include "tables/GoldLimits.h"

namespace kestrune {
namespace {

TEST(ExperienceTable, LevelForExperienceAtTheEdges) {
    struct Case { std::uint32_t experience; unsigned level; };
    const Case cases[] = {
        {0, 1}, {499, 1}, {500, 2}, {1499, 2}, {1500, 3},
        {3520485253u, 98}, {3520485254u, 99}, {3520485255u, 99}, {0xFFFFFFFFu, 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelForExperience(c.experience), c.level) << c.experience;
}

// The published thresholds, level 1 to 99, typed from the game's table (not from the code).
constexpr std::uint32_t kPublished[99] = {
    0, 500, 1500, 3750, 7875, 14175, 22680, 32886, 44396,
    57715, 72144, 90180, 112725, 140906, 176132, 220165, 275207, 344008, 430010,
    537513, 671891, 839864, 1049830, 1312287, 1640359, 2050499, 2563061, 3203826, 3902260,
    4663553, 5493363, 6397855, 7383752, 8458379, 9629723, 10906488, 12298162, 13815086, 15468534,
    17270791, 19235252, 21376515, 23710491, 26254525, 29027522, 32050088, 35344686, 38935798, 42850109,
    47116709, 51767302, 56836449, 62361819, 68384473, 74949165, 82104680, 89904191, 98405658, 107672256,
    117772849, 128782495, 140783010, 153863570, 168121381, 183662396, 200602101, 219066380, 239192444, 261129853,
    285041630, 311105466, 339515048, 370481492, 404234916, 441026148, 481128591, 524840254, 572485967, 624419793,
    681027665, 742730244, 809986056, 883294891, 963201521, 1050299747, 1145236814, 1248718217, 1361512946, 1484459201,
    1618470619, 1764543065, 1923762030, 2097310703, 2286478756, 2492671933, 2717422497, 2962400612, 3229426756, 3520485254u,
};

TEST(ExperienceTable, EveryThresholdIsThePublishedOneAndStartsItsLevel) {
    EXPECT_EQ(kMaxExperience, kPublished[98]);
    for (unsigned k = 1; k <= 99; ++k) {
        // Levels count from 1 and the array from 0, so level 99 reads index 98.
        const std::uint32_t published = kPublished[k - 1];
        EXPECT_EQ(ExperienceThreshold(k), published) << "level " << k;
        EXPECT_EQ(LevelForExperience(published), k);
        // One point less must still be the level before: 500 gives level 2 and 499 level 1. Level
        // 1 is left out because its threshold is 0, and 0 - 1 would wrap to the largest unsigned
        // value, which is level 99.
        if (k > 1) EXPECT_EQ(LevelForExperience(published - 1), k - 1);
    }
}

TEST(ExperienceTable, ThresholdClampsLevelsOutsideTheTable) {
    EXPECT_EQ(ExperienceThreshold(0), ExperienceThreshold(1));  // a fresh state has level 0
    EXPECT_EQ(ExperienceThreshold(100), kMaxExperience);
    EXPECT_EQ(ExperienceThreshold(255), kMaxExperience);
    // The largest unsigned value, where adding one to the level would wrap to 0.
    EXPECT_EQ(ExperienceThreshold(~0u), kMaxExperience);
}

// The rows pin 10000 per level for the person, while the stash limit holds within a block of ten
// levels: 50000 at level 9, then 100000 at both 10 and 19.
TEST(GoldLimits, ByLevel) {
    struct Case { std::uint8_t level; std::uint32_t person, stash; };
    const Case cases[] = {
        {1, 10000, 50000}, {9, 90000, 50000}, {10, 100000, 100000},
        {19, 190000, 100000}, {90, 900000, 500000}, {99, 990000, 500000},
    };
    for (const Case& c : cases) {
        // Without the cast the level would print as a character, since std::uint8_t is a character
        // type to streams.
        EXPECT_EQ(PersonGoldLimit(c.level), c.person) << int(c.level);
        EXPECT_EQ(StashGoldLimit(c.level), c.stash) << int(c.level);
    }
}

}  // namespace
}  // namespace kestrune
