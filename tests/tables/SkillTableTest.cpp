/*
 * Checks the decoded skill table against known names, levels and prerequisites. Each test gets its
 * table from Decoded and reads slots through At, by class, tree and position. Two orders meet
 * here: positions run 1 to 10 inside a tree, while packed entries and levels use a file index of 0
 * to 29 per class, and a slot's fileIndex leads from the first to the second. One test walks the
 * whole table for its rules, two compare fixed samples, and the last decodes again over a filled
 * table.
 */
#include "tables/SkillTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string_view>

namespace kestrune {
namespace {

// The values 0 to 4 are used directly as row indexes into the table and the levels, so their order
// must match the table's classes.
enum Class { kAmazon, kSorceress, kNecromancer, kPaladin, kBarbarian };

// InitSkillTable has to run before DecodeSkillTable. Without an argument the levels are all 0.
SkillTable Decoded(const SkillLevels& levels = {}) {
    SkillTable table;
    InitSkillTable(table);
    DecodeSkillTable(table, levels);
    return table;
}

// Positions count from 1, so position 10 reads skills[9], and position 0 would wrap to a huge
// index. The reference points into the table passed in, so that table must outlive it.
const SkillSlot& At(const SkillTable& t, int c, int tree, int position) {
    return t[std::size_t(c)].trees[std::size_t(tree)].skills[std::size_t(position - 1)];
}

// Levels that differ per class and file index, so a wrong mapping shows.
SkillLevels DistinctLevels(int salt) {
    // The remainder keeps levels within 0 to 20: class 2, file index 10, salt 0 gives 14 + 10 =
    // 24, stored as 3.
    SkillLevels levels = {};
    for (int c = 0; c < kClassCount; ++c)
        for (int i = 0; i < kSkillsPerClass; ++i)
            levels[std::size_t(c)][std::size_t(i)] = std::uint8_t((c * 7 + i + salt) % 21);
    return levels;
}

TEST(SkillTable, EveryClassHasThreeTreesOfTenWithEachFileIndexOnce) {
    const SkillLevels levels = DistinctLevels(0);
    const SkillTable table = Decoded(levels);
    for (int c = 0; c < kClassCount; ++c) {
        int perTree[3] = {};
        for (SkillEntry e : table[std::size_t(c)].entries) {
            // Two bits can also hold 3, which would index past perTree, so a failure here must end
            // the test before the increment.
            ASSERT_LT(e & 3, 3u);
            ++perTree[e & 3];
        }
        EXPECT_EQ(perTree[0], 10);
        EXPECT_EQ(perTree[1], 10);
        EXPECT_EQ(perTree[2], 10);

        std::set<int> fileIndices;
        for (int t = 0; t < kTreesPerClass; ++t) {
            EXPECT_GT(std::strlen(table[std::size_t(c)].trees[std::size_t(t)].name), 0u);
            for (int p = 1; p <= kSkillsPerTree; ++p) {
                const SkillSlot& s = At(table, c, t, p);
                fileIndices.insert(s.fileIndex);
                EXPECT_GT(std::strlen(s.name), 0u);
                EXPECT_LE(std::strlen(s.name), 19u);  // the longest name
                // The level row is in file order, so it is indexed by fileIndex and not by
                // position.
                EXPECT_EQ(s.level, levels[std::size_t(c)][s.fileIndex]);
                // The slot is the one its entry describes.
                const SkillEntry e = table[std::size_t(c)].entries[s.fileIndex];
                // Bits 0-1 hold the tree and bits 2-6 the required level: an entry ending in 0xFA
                // gives tree 2 and level 30.
                EXPECT_EQ(int(e & 3), t);
                EXPECT_EQ(s.requiredLevel, (e >> 2) & 31);
                // Prerequisites: used fields first, each an earlier position of the same tree.
                bool seenZero = false;
                // A 0 closes the list: {1, 3, 0, 0, 0, 0} counts two, while {1, 0, 3, 0, 0, 0}
                // fails at the 3.
                int used = 0;
                for (std::uint8_t q : s.prereqs) {
                    if (q == 0) { seenZero = true; continue; }
                    EXPECT_FALSE(seenZero) << s.name;
                    // Strictly below p also means that position 1 can have no prerequisites.
                    EXPECT_LT(q, p) << s.name;
                    ++used;
                }
                EXPECT_EQ(s.prereqCount, used) << s.name;
            }
        }
        // Thirty different values with 29 as the largest leave no gap in 0 to 29 and no index used
        // twice.
        EXPECT_EQ(fileIndices.size(), 30u);
        EXPECT_EQ(*fileIndices.rbegin(), 29);
    }
}

TEST(SkillTable, NamesAndPositionsByClassAndTree) {
    const SkillTable table = Decoded();
    struct Case { int c, tree, position; std::string_view name; int fileIndex, requiredLevel; };
    // Position and file index are separate columns: Jab is first in its tree but has file index 4.
    const Case cases[] = {
        {kAmazon, 0, 1, "Jab", 4, 1},
        {kAmazon, 1, 10, "Pierce", 27, 30},
        {kAmazon, 2, 9, "Immolating Arrow", 21, 24},
        {kSorceress, 0, 9, "Frozen Orb", 28, 30},
        {kSorceress, 1, 8, "Thunder Storm", 21, 24},
        {kSorceress, 2, 5, "Fire Ball", 11, 12},
        {kSorceress, 2, 10, "Hydra", 26, 30},
        {kNecromancer, 0, 10, "Revive", 29, 30},
        {kNecromancer, 1, 10, "Bone Spirit", 27, 30},
        {kNecromancer, 2, 2, "Dim Vision", 5, 6},
        {kPaladin, 0, 6, "Resist Lightning", 14, 12},
        {kPaladin, 1, 10, "Conviction", 27, 30},
        {kPaladin, 2, 10, "Fist of the Heavens", 25, 30},
        {kBarbarian, 0, 10, "Battle Command", 29, 30},
        {kBarbarian, 1, 4, "Pole Arm Mastery", 8, 6},
        {kBarbarian, 2, 9, "Whirl Wind", 25, 30},
    };
    for (const Case& k : cases) {
        const SkillSlot& s = At(table, k.c, k.tree, k.position);
        // data() is null-terminated here because the views are made from string literals.
        EXPECT_STREQ(s.name, k.name.data()) << k.c << "/" << k.tree << "/" << k.position;
        EXPECT_EQ(s.fileIndex, k.fileIndex) << k.name;
        EXPECT_EQ(s.requiredLevel, k.requiredLevel) << k.name;
    }

    const char* trees[kClassCount][3] = {
        {"Javelin and Spear", "Passive and Magic", "Bow and Crossbow"},
        {"Cold Spells", "Lightning Spells", "Fire Spells"},
        {"Summoning", "Poison and Bone", "Curses"},
        {"Defensive Auras", "Offensive Auras", "Combat Skills"},
        {"Warcries", "Combat Masteries", "Combat Skills"},
    };
    for (int c = 0; c < kClassCount; ++c)
        for (int t = 0; t < 3; ++t)
            EXPECT_STREQ(table[std::size_t(c)].trees[std::size_t(t)].name, trees[c][t]);
}

TEST(SkillTable, DecodesPackedEntries) {
    const SkillTable table = Decoded();
    // 0x6: tree 2, level 1, no prerequisites.
    ASSERT_EQ(table[kAmazon].entries[0], 0x6u);
    const SkillSlot& magicArrow = At(table, kAmazon, 2, 1);
    EXPECT_STREQ(magicArrow.name, "Magic Arrow");
    EXPECT_EQ(magicArrow.requiredLevel, 1);
    EXPECT_EQ(magicArrow.prereqCount, 0);
    EXPECT_EQ(magicArrow.fileIndex, 0);

    // All six fields, the sixth in bits 27-30.
    ASSERT_EQ(table[kNecromancer].entries[25], 0x4BAA18FAu);
    // The prerequisites are six 4-bit fields from bit 7 upwards: (entry >> 7) & 15 is 1, (entry >>
    // 11) & 15 is 3, and so on up to (entry >> 27) & 15, which is 9.
    const SkillSlot& lowerResist = At(table, kNecromancer, 2, 10);
    EXPECT_STREQ(lowerResist.name, "Lower Resist");
    EXPECT_EQ(lowerResist.requiredLevel, 30);
    EXPECT_EQ(lowerResist.prereqCount, 6);
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(lowerResist.prereqs, (std::array<std::uint8_t, 6>{1, 3, 4, 5, 7, 9}));

    const SkillSlot& multipleShot = At(table, kAmazon, 2, 4);
    EXPECT_STREQ(multipleShot.name, "Multiple Shot");
    EXPECT_EQ(multipleShot.prereqCount, 1);
    EXPECT_EQ(multipleShot.prereqs, (std::array<std::uint8_t, 6>{1, 0, 0, 0, 0, 0}));
    // A prerequisite is itself a 1-based position, so it goes back into At unchanged, with the
    // same class and tree.
    EXPECT_STREQ(At(table, kAmazon, 2, multipleShot.prereqs[0]).name, "Magic Arrow");

    const SkillSlot& meteor = At(table, kSorceress, 2, 8);
    EXPECT_STREQ(meteor.name, "Meteor");
    EXPECT_EQ(meteor.prereqs, (std::array<std::uint8_t, 6>{1, 3, 4, 5, 6, 0}));
}

TEST(SkillTable, DecodingAgainRewritesTheSameSlotsWithTheNewLevels) {
    SkillLevels first = {};
    first[kPaladin] = DistinctLevels(3)[kPaladin];
    SkillTable table = Decoded(first);
    // A copy, because the next decode writes into table itself.
    const SkillTable before = table;

    const SkillLevels second = DistinctLevels(11);
    // Runs on the filled table with no InitSkillTable in between.
    DecodeSkillTable(table, second);
    for (int c = 0; c < kClassCount; ++c)
        for (int t = 0; t < kTreesPerClass; ++t)
            for (int p = 1; p <= kSkillsPerTree; ++p) {
                const SkillSlot& now = At(table, c, t, p);
                const SkillSlot& was = At(before, c, t, p);
                if (c != kPaladin) {
                    EXPECT_EQ(was.level, 0);  // rows of other classes were 0
                }
                // Amazon file index 0, for example, goes from level 0 to (0 + 0 + 11) % 21 = 11.
                EXPECT_EQ(now.level, second[std::size_t(c)][now.fileIndex]);
                EXPECT_STREQ(now.name, was.name);
                EXPECT_EQ(now.fileIndex, was.fileIndex);
                EXPECT_EQ(now.requiredLevel, was.requiredLevel);
                EXPECT_EQ(now.prereqs, was.prereqs);
                EXPECT_EQ(now.prereqCount, was.prereqCount);
            }
}

}  // namespace
}  // namespace kestrune
