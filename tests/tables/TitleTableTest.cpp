/*
 * Checks how a class, a status byte and a title byte become a four-entry title list. TitleGroup
 * picks the set of texts, TitleItemDataFor gives the byte behind each entry, and FillTitleList
 * joins both and selects the entry of the loaded title.
 */
#include "tables/TitleTable.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using Texts = std::array<std::string_view, 4>;
using Data = std::array<std::uint8_t, 4>;

// The expected groups fit 2 for a male class plus 1 for a status with any bit besides 0x08, so
// 0x48 on class 3 gives 3.
TEST(TitleTable, GroupBySexAndStatus) {
    struct Case { std::uint8_t classIndex, status; int group; };
    const Case cases[] = {
        {0, 0, 0}, {1, 8, 0},                        // female, non-hardcore
        {1, 4, 1}, {0, 12, 1},                       // female, hardcore
        {2, 0, 2}, {4, 8, 2},                        // male, non-hardcore
        {3, 4, 3}, {4, 12, 3},                       // male, hardcore
        {0, 1, 1}, {2, 0x10, 3}, {3, 0x48, 3},       // other bits count as hardcore
        {5, 0, -1}, {255, 4, -1},                    // no such class
    };
    for (const Case& c : cases)
        EXPECT_EQ(TitleGroup(c.classIndex, c.status), c.group)
            << int(c.classIndex) << "/" << int(c.status);
}

TEST(TitleTable, ListTextsForClassAndStatus) {
    const Data data = TitleItemDataFor(0);
    EXPECT_EQ(FillTitleList(1, 4, 0, data).texts,
              (Texts{"None (Normal)", "Countess (Nightmare)", "Duchess (Hell)", "Queen (All)"}));
    EXPECT_EQ(FillTitleList(4, 8, 0, data).texts,
              (Texts{"None (Normal)", "Sir (Nightmare)", "Lord (Hell)", "Baron (All)"}));
    EXPECT_EQ(FillTitleList(0, 0, 0, data).texts,
              (Texts{"None (Normal)", "Dame (Nightmare)", "Lady (Hell)", "Baroness (All)"}));
    EXPECT_EQ(FillTitleList(2, 12, 0, data).texts,
              (Texts{"None (Normal)", "Count (Nightmare)", "Duke (Hell)", "King (All)"}));
}

TEST(TitleTable, LoadedTitleByteComesBackFromItsEntry) {
    const Data data = TitleItemDataFor(9);
    EXPECT_EQ(data, (Data{0, 4, 9, 12}));

    // Title 9 belongs to entry 9 / 4 = 2, whose usual byte 8 is replaced by 9, so the exact value
    // survives.
    const TitleList female = FillTitleList(0, 0, 9, data);
    EXPECT_EQ(female.entryCount, 4);
    EXPECT_EQ(female.selected, 2);
    EXPECT_EQ(female.texts[2], "Lady (Hell)");
    EXPECT_EQ(female.itemData, data);
    EXPECT_EQ(FillTitleList(3, 0, 9, data).texts[2], "Lord (Hell)");

    for (unsigned title = 0; title < 16; ++title) {
        const TitleList list = FillTitleList(2, 0, std::uint8_t(title), TitleItemDataFor(std::uint8_t(title)));
        // Titles 0 to 15 cover each entry four times, once per value of the low two bits.
        EXPECT_EQ(list.itemData[std::size_t(list.selected)], title);
    }
}

TEST(TitleTable, TitleByteAboveFifteenStaysInsideTheFourEntries) {
    // Step 4 wraps to entry 0, the entry the list selects.
    EXPECT_EQ(TitleItemDataFor(0x13), (Data{3, 4, 8, 12}));
    EXPECT_EQ(FillTitleList(0, 0, 0x13, TitleItemDataFor(0x13)).selected, 0);
    EXPECT_EQ(TitleItemDataFor(0xFF), (Data{0, 4, 8, 15}));
}

TEST(TitleTable, ClassWithoutGroupLeavesTheListEmpty) {
    const TitleList list = FillTitleList(5, 0, 4, TitleItemDataFor(4));
    EXPECT_EQ(list.entryCount, 0);
    // A caller must test for -1 before using selected as an index.
    EXPECT_EQ(list.selected, -1);
    EXPECT_EQ(list.texts, Texts{});
}

}  // namespace
}  // namespace kestrune
