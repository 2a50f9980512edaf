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

TEST(ExperienceTable, EveryThresholdStartsItsLevel) {
    EXPECT_EQ(ExperienceThreshold(1), 0u);
    EXPECT_EQ(ExperienceThreshold(99), kMaxExperience);
    for (unsigned k = 2; k <= 99; ++k) {
        EXPECT_GT(ExperienceThreshold(k), ExperienceThreshold(k - 1)) << k;
        EXPECT_EQ(LevelForExperience(ExperienceThreshold(k)), k);
        EXPECT_EQ(LevelForExperience(ExperienceThreshold(k) - 1), k - 1);
    }
}

TEST(ExperienceTable, ThresholdClampsLevelsOutsideTheTable) {
    EXPECT_EQ(ExperienceThreshold(0), ExperienceThreshold(1));  // a fresh state has level 0
    EXPECT_EQ(ExperienceThreshold(100), kMaxExperience);
    EXPECT_EQ(ExperienceThreshold(255), kMaxExperience);
    EXPECT_EQ(ExperienceThreshold(~0u), kMaxExperience);
}

TEST(GoldLimits, ByLevel) {
    struct Case { std::uint8_t level; std::uint32_t person, stash; };
    const Case cases[] = {
        {1, 10000, 50000}, {9, 90000, 50000}, {10, 100000, 100000},
        {19, 190000, 100000}, {90, 900000, 500000}, {99, 990000, 500000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PersonGoldLimit(c.level), c.person) << int(c.level);
        EXPECT_EQ(StashGoldLimit(c.level), c.stash) << int(c.level);
    }
}

}  // namespace
}  // namespace kestrune
