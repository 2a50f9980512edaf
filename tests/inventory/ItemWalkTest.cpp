/*
 * Checks the walk over a packed item list, where an item's socketed records lie directly behind it
 * and are stepped over as part of it. One shared sample list is read through the iterator,
 * measured at several span lengths and counts, and then rewritten during the walk. The last test
 * matters to code that edits records in a loop, because the next offset depends on what the loop
 * body has just written.
 */
#include "inventory/ItemWalk.h"

#include <gtest/gtest.h>

#include <vector>

#include "inventory/ItemRecord.h"
#include "tests/support/ItemListBytes.h"

namespace kestrune {
namespace {

using namespace testing;

// Backpack item, socketed helm with two records behind it, named record, stash item.
Bytes FourItems() {
    // The records start at 0, 27, 54, 81, 108 and 135, and the list ends at 162. The two tagged
    // 0xE1 and 0xE2 are built like plain items; only their place behind the helm makes them
    // socketed.
    Bytes list;
    AddItem(list, {.tag = 1});
    AddItem(list, {.storage = 15, .slot = 1, .socketed = true, .sockets = 2, .tag = 2});
    AddItem(list, {.tag = 0xE1});
    AddItem(list, {.tag = 0xE2});
    AddNamed(list, 4);
    AddItem(list, {.storage = 2, .tag = 3});
    return list;
}

TEST(ItemWalk, YieldsEachTopLevelRecordWithItsSocketedRecords) {
    const Bytes list = FourItems();
    std::vector<std::size_t> offsets, behind;
    std::vector<std::uint8_t> socketedTags;
    for (const TopLevelRecord item : TopLevelRecords(list, 4)) {
        offsets.push_back(item.offset);
        behind.push_back(item.socketedCount());
        // The view must point into the list itself, not at a copy.
        EXPECT_EQ(item.record.data(), list.data() + item.offset);
        for (std::size_t i = 0; i < item.socketedCount(); ++i) socketedTags.push_back(item.socketedRecord(i)[20]);
        EXPECT_EQ(item.end(), item.offset + 27 * (1 + item.socketedCount()));
    }
    EXPECT_EQ(offsets, (std::vector<std::size_t>{0, 27, 108, 135}));
    EXPECT_EQ(behind, (std::vector<std::size_t>{0, 2, 0, 0}));
    EXPECT_EQ(socketedTags, (std::vector<std::uint8_t>{0xE1, 0xE2}));
}

TEST(ItemWalk, MeasureFindsTheExtentOrWhereTheSpanEnds) {
    const Bytes list = FourItems();
    struct Case {
        const char* name;
        std::size_t spanBytes;
        unsigned count;
        ItemListExtent expected;
    };
    // Expected values are top-level records, socketed records, end offset and completeness. At 27
    // * 3 = 81 bytes the helm fits but its second gem does not, so the helm is left out altogether
    // and the end stays at 27.
    const Case cases[] = {
        {"whole list", list.size(), 4, {4, 2, 162, true}},
        {"fewer counted than held", list.size(), 2, {2, 2, 108, true}},
        {"count 0", list.size(), 0, {0, 0, 0, true}},
        {"high byte of the count ignored", list.size(), 256 + 1, {1, 0, 27, true}},
        {"more counted than held", list.size(), 5, {4, 2, 162, false}},
        {"socketed records cut off", 27 * 3, 4, {1, 0, 27, false}},
        {"last record cut short", list.size() - 1, 4, {3, 2, 135, false}},
        {"empty span", 0, 1, {0, 0, 0, false}},
    };
    for (const Case& c : cases) {
        const ItemListExtent e = MeasureItemList(std::span(list).first(c.spanBytes), c.count);
        EXPECT_EQ(e.topLevel, c.expected.topLevel) << c.name;
        EXPECT_EQ(e.socketed, c.expected.socketed) << c.name;
        EXPECT_EQ(e.end, c.expected.end) << c.name;
        EXPECT_EQ(e.complete, c.expected.complete) << c.name;
    }
}

TEST(ItemWalk, RewritesInPlaceAndStepsByTheSocketBitsAsWritten) {
    Bytes list = FourItems();
    std::vector<std::size_t> offsets;
    for (const TopLevelRecordRef item : TopLevelRecords(list, 4)) {
        // The count still limits the walk to four records, so after the helm it takes 54 and 81
        // and never reaches 108.
        offsets.push_back(item.offset);
        item.record[21] = 0x5A;
        // Unsocketing the helm: its two records are now taken for top-level records.
        if (item.offset == 27) item.record[3] &= std::uint8_t(~0x08);
    }
    EXPECT_EQ(offsets, (std::vector<std::size_t>{0, 27, 54, 81}));
    for (std::size_t at : offsets) EXPECT_EQ(list[at + 21], 0x5A);

    // A rewrite that claims more socketed records than the span holds ends the walk there.
    Bytes short_list = FourItems();
    offsets.clear();
    // The iterator is kept outside the loop because completeness is asked of it after the walk has
    // ended.
    auto records = TopLevelRecords(short_list, 4);
    auto it = records.begin();
    for (; it != std::default_sentinel; ++it) {
        const TopLevelRecordRef item = *it;
        offsets.push_back(item.offset);
        // Seven claimed records would put the item's end at 27 * 8 = 216, past the 162 bytes held,
        // so the next step ends the walk as incomplete.
        if (item.offset == 0) item.record[3] |= 0x08, item.record[6] = 7 << 5;
    }
    EXPECT_EQ(offsets, (std::vector<std::size_t>{0}));
    EXPECT_FALSE(it.complete());
}

}  // namespace
}  // namespace kestrune
