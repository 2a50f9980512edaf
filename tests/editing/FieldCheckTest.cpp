// What happens when a field of the main window is left: level and experience kept together,
// the gold limits, the name length and the hardcore restriction.
#include <gtest/gtest.h>

#include "editing/FieldChecks.h"
#include "editing/MainExchange.h"
#include "resources/Template106Ids.h"

namespace kestrune {
namespace {

namespace c = ids106;

// The level and experience go straight into the state with no check run on them, so a test can
// start from a pair that doesn't belong together, such as level 5 with experience 0. The name is
// long enough to pass the name check.
CharacterState Character(std::uint8_t level, std::uint32_t experience) {
    CharacterState state = NewCharacterState();
    state.m_name = "Hero";
    state.m_level = level;
    state.m_experience = experience;
    return state;
}

// Leaving the level field keeps the level and moves the experience if needed. The accepted range
// runs from the level's own threshold to the next level's, both included; anything outside it
// becomes the level's own threshold.
TEST(FieldCheck, LevelKeepsTheExperienceWithinItsRange) {
    struct Case {
        std::uint8_t level;
        std::uint32_t experience, expected;
    };
    const Case cases[] = {
        {5, 0, 7875},                      // below the level: its threshold
        {5, 14175, 14175},                 // the next level's threshold still counts as level 5
        {5, 14176, 7875},                  // above it: back to the threshold
        {1, 499, 499},
        {98, 3520485254u, 3520485254u},
        {99, 3229426756u, 3520485254u},
        {99, 4000000000u, 4000000000u},    // level 99 has no upper bound here
    };
    for (const Case& tc : cases) {
        CharacterState state = Character(tc.level, tc.experience);
        const FieldCheckResult result = CheckLeftField(state, MainField::Level);
        // The values are to be shown again even in the rows where the experience was already in
        // range and stays as it was.
        EXPECT_TRUE(result.showValues);
        EXPECT_FALSE(result.notice.has_value());
        EXPECT_EQ(state.m_experience, tc.expected) << int(tc.level) << ' ' << tc.experience;
        EXPECT_EQ(state.m_level, tc.level);
    }
}

// Levels outside 1 to 99 make the check do nothing at all. The gold of 50000 would be over the
// limit if level 0 were taken as a real level, so a clear flag shows that the gold comparison was
// skipped too.
TEST(FieldCheck, RefusedLevelChangesNeitherExperienceNorGold) {
    for (std::uint8_t level : {std::uint8_t(0), std::uint8_t(100), std::uint8_t(255)}) {
        CharacterState state = Character(level, 1234);
        state.m_goldPerson = 50000;  // above the limit of level 0
        const FieldCheckResult result = CheckLeftField(state, MainField::Level);
        EXPECT_FALSE(result.notice.has_value());
        EXPECT_EQ(state.m_experience, 1234u);
        EXPECT_EQ(state.m_goldPerson, 50000u);
        EXPECT_EQ(state.m_goldOverLimit, 0);
    }
}

// An experience above the last level's is refused by the exchange: the level stays as it was.
TEST(FieldCheck, ExperienceSetsTheLevel) {
    // Each row starts at level 50, so an expected level of 50 also means that the check left the
    // level alone, and only in those rows is no redisplay expected. A new row whose experience
    // really belongs to level 50 would break that reading.
    struct Case {
        std::uint32_t experience;
        std::uint8_t level;
    };
    // A threshold belongs to the higher level here: 14174 gives level 5 and 14175 gives level 6,
    // although the level check lets 14175 stand at level 5. The highest experience accepted is
    // 3520485254, the threshold of level 99.
    for (const Case tc : {Case{14175, 6}, Case{14174, 5}, Case{0, 1}, Case{3520485253u, 98},
                          Case{3520485254u, 99}, Case{3520485255u, 50}, Case{4294967295u, 50}}) {
        CharacterState state = Character(50, tc.experience);
        EXPECT_EQ(CheckLeftField(state, MainField::Experience).showValues, tc.level != 50) << tc.experience;
        EXPECT_EQ(state.m_level, tc.level) << tc.experience;
    }
}

TEST(FieldCheck, LevelChangeWarnsAndLowersBothGoldValues) {
    CharacterState state = Character(12, 90180);
    // One above the limit for carried gold at level 12, which is 120000. The stash is far below
    // its own limit, so the carried gold alone brings up the warning.
    state.m_goldPerson = 120001;
    state.m_goldStash = 10;
    const FieldCheckResult result = CheckLeftField(state, MainField::Level);
    ASSERT_TRUE(result.goldWarning);
    EXPECT_EQ(result.focusField, MainField::Level);
    EXPECT_EQ(*result.notice, (Notice{"Gold values > legal values for your Level.  Setting gold values to maximum legal values.",
                                      "*** WARNING ***", MessageIcon::None}));
    EXPECT_EQ(state.m_goldOverLimit, 1);  // set while the warning is on the screen
    // With the flag set, no further warning is called for. FinishGoldCorrection has to follow,
    // since it writes the limits and clears the flag.
    EXPECT_FALSE(GoldWarningNeeded(state));

    FinishGoldCorrection(state);
    EXPECT_EQ(state.m_goldPerson, 120000u);
    EXPECT_EQ(state.m_goldStash, 100000u);  // raised to its limit as well
    EXPECT_EQ(state.m_goldOverLimit, 0);
}

// The new level is worked out before the gold is compared. Both amounts are legal at level 30, but
// experience 500 gives level 2, where the limits are 20000 and 50000.
TEST(FieldCheck, LoweringTheExperienceTurnsLegalGoldIllegal) {
    CharacterState state = Character(30, 4663553);
    state.m_goldPerson = 300000;
    state.m_goldStash = 200000;
    EXPECT_FALSE(GoldAboveLevelLimits(state));
    state.m_experience = 500;  // level 2
    const FieldCheckResult result = CheckLeftField(state, MainField::Experience);
    ASSERT_TRUE(result.goldWarning);
    EXPECT_EQ(result.focusField, MainField::Experience);
    FinishGoldCorrection(state);
    EXPECT_EQ(state.m_level, 2);
    EXPECT_EQ(state.m_goldPerson, 20000u);
    EXPECT_EQ(state.m_goldStash, 50000u);
}

TEST(FieldCheck, GoldWarningIsNotRepeatedWhileItIsShown) {
    CharacterState state = Character(3, 1500);
    // Over the limit of 30000 for level 3, so the flag set on the next line is what holds the
    // warning back.
    state.m_goldPerson = 40000;
    state.m_goldOverLimit = 1;
    EXPECT_FALSE(CheckLeftField(state, MainField::Level).goldWarning);
    EXPECT_FALSE(CheckLeftField(state, MainField::Experience).goldWarning);
    EXPECT_EQ(state.m_goldPerson, 40000u);
}

// Leaving a gold field reports only that field's own limit and changes no amount, unlike the
// warning after a level change, which ends in a correction. Both amounts are one too high, so each
// notice must name its own limit.
TEST(FieldCheck, GoldOverTheLimitIsReportedAndKept) {
    CharacterState state = Character(12, 90180);
    state.m_goldPerson = 120001;
    state.m_goldStash = 100001;
    FieldCheckResult person = CheckLeftField(state, MainField::GoldPerson);
    // An assertion that ends the test, because the next line dereferences the optional.
    ASSERT_TRUE(person.notice.has_value());
    EXPECT_EQ(*person.notice, (Notice{"Please enter an integer between 0 and 120000.", "KESTRUNE", MessageIcon::Exclamation}));
    EXPECT_EQ(person.focusField, MainField::GoldPerson);
    FieldCheckResult stash = CheckLeftField(state, MainField::GoldStash);
    ASSERT_TRUE(stash.notice.has_value());
    EXPECT_EQ(*stash.notice, (Notice{"Please enter an integer between 0 and 100000.", "*** ERROR ***", MessageIcon::Exclamation}));
    EXPECT_EQ(stash.focusField, MainField::GoldStash);
    EXPECT_EQ(state.m_goldPerson, 120001u);
    EXPECT_EQ(state.m_goldStash, 100001u);
    EXPECT_FALSE(person.goldWarning || stash.goldWarning);

    state.m_goldPerson = 120000;
    state.m_goldStash = 100000;  // exactly the limits
    EXPECT_FALSE(CheckLeftField(state, MainField::GoldPerson).notice.has_value());
    EXPECT_FALSE(CheckLeftField(state, MainField::GoldStash).notice.has_value());
}

TEST(FieldCheck, NameNeedsTwoLetters) {
    for (const char* name : {"", "A"}) {
        CharacterState state = Character(1, 0);
        state.m_name = name;
        const FieldCheckResult result = CheckLeftField(state, MainField::Name);
        ASSERT_TRUE(result.notice.has_value()) << name;
        EXPECT_EQ(*result.notice, (Notice{"Character name must be at least 2 letters long.", "*** ERROR ***", MessageIcon::Exclamation}));
        EXPECT_EQ(result.focusField, MainField::Name);
        // The short name stays in the state; it isn't put back to an earlier one.
        EXPECT_EQ(state.m_name, name);
    }
    CharacterState state = Character(1, 0);
    state.m_name = "Al";
    EXPECT_FALSE(CheckLeftField(state, MainField::Name).notice.has_value());
}

TEST(FieldCheck, NoOneEntersDeadHardcoreButTheDeadMayLeaveIt) {
    struct Case {
        // The status the file was loaded with, the one picked in the window, and the one expected
        // after the check.
        std::uint8_t loaded, chosen, after;
        bool refused;
    };
    // 12 is the dead hardcore status. Picking it is refused unless the character was loaded with
    // it, and a refusal copies the loaded status back: 36 with 12 picked returns to 36, not to a
    // plain 4.
    const Case cases[] = {
        {4, 12, 4, true},
        {0, 12, 0, true},
        {36, 12, 36, true},  // back to the loaded byte, extra bits and all
        {12, 0, 0, false},
        {12, 4, 4, false},
        {12, 12, 12, false},
        {4, 8, 8, false},
    };
    for (const Case& tc : cases) {
        CharacterState state = Character(10, 57715);
        state.m_loadedStatus = tc.loaded;
        state.m_status = tc.chosen;
        const FieldCheckResult result = CheckLeftField(state, MainField::Hardcore);
        EXPECT_EQ(state.m_status, tc.after) << int(tc.loaded) << "->" << int(tc.chosen);
        EXPECT_EQ(result.hardcoreRestored, tc.refused);
        if (tc.refused) {
            ASSERT_TRUE(result.notice.has_value());
            EXPECT_EQ(result.notice->text, "Cannot change Hardcore Mode to anything other than Hardcore alive or Non-Hardcore alive or dead");
            EXPECT_EQ(result.notice->caption, "*** ERROR ***");
            EXPECT_EQ(result.focusField, MainField::Hardcore);
        } else {
            EXPECT_FALSE(result.notice.has_value());
        }
    }
}

TEST(FieldCheck, OtherFieldsHaveNoCheck) {
    CharacterState state = Character(5, 0);
    // Gold far over the level 5 limit and experience below the level's threshold: a level or gold
    // check run by mistake for one of these fields would show up.
    state.m_goldPerson = 999999;
    for (const MainField field : {MainField::Strength, MainField::Life, MainField::MaxStamina, MainField::StatPoints,
                                  MainField::SkillPoints}) {
        const FieldCheckResult result = CheckLeftField(state, field);
        EXPECT_FALSE(result.notice || result.showValues || result.goldWarning) << FieldOf(field).name;
    }
    EXPECT_EQ(state.m_experience, 0u);
}

TEST(FieldCheck, GoldCorrectionAfterLoading) {
    CharacterState state = Character(5, 7875);
    state.m_goldPerson = 50001;
    state.m_goldStash = 7;
    // Here the flag is the request for a correction: while it is 0, even gold over the limit is
    // left alone.
    EXPECT_FALSE(CorrectGoldAfterLoading(state).has_value());  // flag clear: nothing happens
    EXPECT_EQ(state.m_goldPerson, 50001u);

    state.m_goldOverLimit = 1;
    // One call does it all: by the time the warning is returned, both amounts are at the level 5
    // limit of 50000, the stash raised from 7, and the flag is cleared.
    const auto warning = CorrectGoldAfterLoading(state);
    ASSERT_TRUE(warning.has_value());
    EXPECT_EQ(*warning, GoldWarningNotice());
    EXPECT_EQ(state.m_goldPerson, 50000u);
    EXPECT_EQ(state.m_goldStash, 50000u);
    EXPECT_EQ(state.m_goldOverLimit, 0);
}

// Leaving the level field after typing a level: the exchange, then the check, as the window
// does it.
TEST(FieldCheck, LeavingTheLevelFieldAfterTheExchange) {
    CharacterState state = Character(5, 7875);
    state.m_strength = state.m_dexterity = state.m_vitality = state.m_energy = 20;
    state.m_maxLife = state.m_maxMana = state.m_maxStamina = 50;
    state.m_location = 0;
    // Filling the controls from the state leaves the two texts set below as the only typed input.
    ControlValues controls = ShowValues(state, c::ControlOf);
    controls.texts[c::kLevel] = "5";
    controls.texts[c::kExperience] = "0";
    // The exchange accepts experience 0 at level 5 and stores it. The check must come afterwards:
    // run earlier, it would see the old 7875, find it in range, and the 0 would remain.
    EXPECT_FALSE(TakeValues(state, controls.Reader(), c::ControlOf).has_value());
    CheckLeftField(state, MainField::Level);
    // The corrected number is in the state only, as the controls still hold the typed 0, so the
    // values are shown afresh.
    EXPECT_EQ(ShowValues(state, c::ControlOf).texts[c::kExperience], "7875");
}

}  // namespace
}  // namespace kestrune
