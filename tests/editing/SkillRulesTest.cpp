// The skills dialog's rules: display places, texts, finding a skill by name, committing levels.
#include <gtest/gtest.h>

#include "editing/SkillRules.h"
#include "editing/SkillsExchange.h"
#include "resources/Template109Ids.h"

namespace kestrune {
namespace {

// Checks the skill table, which knows each skill by two numbers: its file index, the order in
// which levels are stored, and its display index, the order of the dialog. SlotAt leads from a
// display index to the slot, and the slot's fileIndex leads back to the stored level. Every test
// gets a newly built table with known levels from the fixture. The last test passes values between
// the dialog's members and its control ids, with no window involved.
constexpr int kAmazon = 0, kNecromancer = 2, kPaladin = 3;

class SkillRules : public testing::Test {
protected:
    void SetUp() override {
        InitSkillTable(table);
        // The remainder keeps every level within 0 to 20, and neighbouring skills differ, so a
        // mix-up of the two orders shows. The Amazon's file index 6 gets level 6.
        for (int c = 0; c < kClassCount; ++c)
            for (int i = 0; i < kSkillsPerClass; ++i) levels[c][i] = std::uint8_t((c + i) % 21);
        DecodeSkillTable(table, levels);
    }
    SkillTable table;
    SkillLevels levels{};
};

TEST_F(SkillRules, DisplayIndexNamesTreeAndPosition) {
    EXPECT_EQ(PlaceOfDisplayIndex(0).tree, 0);
    EXPECT_EQ(PlaceOfDisplayIndex(0).position, 1);
    // Ten skills make up a tree: 13 / 10 gives tree 1, and 13 % 10 + 1 gives position 4. Trees
    // count from 0, positions from 1.
    EXPECT_EQ(PlaceOfDisplayIndex(13).tree, 1);
    EXPECT_EQ(PlaceOfDisplayIndex(13).position, 4);
    EXPECT_EQ(PlaceOfDisplayIndex(29).tree, 2);
    EXPECT_EQ(PlaceOfDisplayIndex(29).position, 10);
    // Edit 1051 of the Amazon: tree 2, position 4.
    EXPECT_STREQ(SlotAt(table[kAmazon], 23).name, "Multiple Shot");
    EXPECT_EQ(SkillLabel(SlotAt(table[kAmazon], 0)), "Jab {1}");
    EXPECT_EQ(SkillLabel(SlotAt(table[kPaladin], 29)), "Fist of the Heavens {30}");
}

TEST_F(SkillRules, InfoTextPadsTheNameAndJoinsThePrerequisites) {
    // Names are padded so that the required level starts in the same column for short and long
    // ones.
    EXPECT_EQ(SkillInfoText(table[kAmazon], 23),
              "Skill: Multiple Shot                 Required Character Level: 6\r\n"
              "Prerequisites: Magic Arrow");
    EXPECT_EQ(SkillInfoText(table[kAmazon], 0),
              "Skill: Jab                           Required Character Level: 1\r\nPrerequisites: None");
    EXPECT_EQ(SkillInfoText(table[kNecromancer], 29),
              "Skill: Lower Resist                  Required Character Level: 30\r\n"
              "Prerequisites: Amplify Damage; Weaken; Iron Maiden; Terror; Life Tap; Decrepify");
}

TEST_F(SkillRules, AssistiveToolsGetTheNameAloneAndTheRestAsItsDescription) {
    EXPECT_EQ(SkillName(SlotAt(table[kAmazon], 23)), "Multiple Shot");
    EXPECT_EQ(SkillDescription(table[kAmazon], 23), "Required Character Level: 6. Prerequisites: Magic Arrow");
    EXPECT_EQ(SkillDescription(table[kAmazon], 0), "Required Character Level: 1. Prerequisites: None");
    EXPECT_EQ(SkillDescription(table[kNecromancer], 29),
              "Required Character Level: 30. Prerequisites: Amplify Damage; Weaken; Iron Maiden; Terror; Life Tap; "
              "Decrepify");
}

TEST_F(SkillRules, CaptionNamesTheClass) {
    EXPECT_EQ(SkillTreeCaption(kAmazon), "Amazon Skill Tree: Skill Name {Required Character Level}");
    EXPECT_EQ(SkillTreeCaption(4), "Barbarian Skill Tree: Skill Name {Required Character Level}");
    // The class indexes run from 0 to 4; one past the end gives an empty caption.
    EXPECT_EQ(SkillTreeCaption(5), "");
}

TEST_F(SkillRules, FindsASkillOfTheClassByNameWithoutRegardToCase) {
    struct Case {
        int classIndex;
        const char* name;
        std::optional<int> fileIndex;
    };
    const Case cases[] = {
        {kAmazon, "Multiple Shot", 6},     {kAmazon, "mULTIPLE sHOT", 6},  {kAmazon, "Jab", 4},
        {kAmazon, "Lightning Fury", 29},   {kAmazon, "Teeth", {}},         {kAmazon, "Multiple", {}},
        {kAmazon, "", {}},                 {kNecromancer, "lower resist", 25},
        {kPaladin, "Combat Skills", {}},   {kPaladin, "Fist of the Heavens ", {}},
    };
    // The result is a file index: Multiple Shot is 6 here but 23 on display. Only the whole name
    // matches, so a part of it, a trailing blank or another class's skill finds nothing.
    for (const Case& c : cases) EXPECT_EQ(FindSkillByName(table[c.classIndex], c.name), c.fileIndex) << c.name;
}

TEST_F(SkillRules, CommitWritesBothCopiesInTheirOrders) {
    ClassSkills& amazon = table[kAmazon];
    EXPECT_EQ(LevelsInDisplayOrder(amazon)[23], levels[kAmazon][6]);  // Multiple Shot, file index 6
    DisplayLevels shown{};
    // The levels run down from 20 to 0 and start again: k = 20 gives 0, k = 21 gives 20. They stay
    // in range and differ from the fixture's rising ones.
    for (int k = 0; k < kDisplaySkills; ++k) shown[k] = std::uint8_t(20 - k % 21);
    // A copy, so the commit changes this row and the table but not the fixture's levels.
    FileLevels row = levels[kAmazon];
    CommitDisplayLevels(amazon, row, shown);
    EXPECT_EQ(LevelsInDisplayOrder(amazon), shown);
    for (int k = 0; k < kDisplaySkills; ++k) EXPECT_EQ(row[SlotAt(amazon, k).fileIndex], shown[k]) << k;
    // Display index 23 carries 20 - 23 % 21 = 18, which has to arrive at file index 6.
    EXPECT_EQ(row[6], shown[23]);
}

const SkillsDialogControls kSkillsControls{ids109::kLevelEdits, ids109::kSkillLabels, ids109::kTreeHeaders};

// The dialog's exchange: labels and headers shown, levels taken in display order, 0 to 20, the
// first refusal stopping it with the levels before it taken.
TEST_F(SkillRules, ExchangeTakesTheLevelsInDisplayOrderAndStopsAtTheFirstRefusal) {
    SkillsDialogValues values;
    values.skillLabels[0] = "Jab {1}";
    values.treeNames[2] = "Bow and Crossbow";
    ControlValues shown = ShowValues(SkillsExchange(values, kSkillsControls));
    EXPECT_EQ(shown.texts[ids109::kSkillLabels[0]], "Jab {1}");
    EXPECT_EQ(shown.texts[ids109::kTreeHeaders[2]], "Bow and Crossbow");
    // The levels in a new SkillsDialogValues start at 0 and are shown as such.
    EXPECT_EQ(shown.texts[ids109::kLevelEdits.back()], "0");

    for (int k = 0; k < kDisplaySkills; ++k) shown.texts[ids109::kLevelEdits[k]] = std::to_string(k % 21);
    shown.texts[ids109::kLevelEdits[7]] = "21";
    // A second bad entry behind the first; the failure reported must still be the one at index 7.
    shown.texts[ids109::kLevelEdits[9]] = "300";
    const auto failure = TakeValues(SkillsExchange(values, kSkillsControls), shown.Reader());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->controlId, ids109::kLevelEdits[7]);
    EXPECT_EQ(failure->message, "Please enter an integer between 0 and 20.");
    // The entries ahead of the refused one keep their new values, so a failed exchange leaves the
    // levels partly updated.
    EXPECT_EQ(values.editLevels[6], 6);
    EXPECT_EQ(values.editLevels[8], 0);  // not reached
}

}  // namespace
}  // namespace kestrune
