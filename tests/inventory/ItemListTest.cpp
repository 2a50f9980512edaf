#include "inventory/ItemList.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "inventory/ItemRecord.h"
#include "tests/support/ItemListBytes.h"

namespace kestrune {
namespace {

using namespace testing;

std::vector<std::size_t> Walk(const Bytes& list, unsigned count, bool* complete = nullptr) {
    std::vector<std::size_t> offsets;
    const bool done = WalkTopLevelRecords(list, count, [&](std::size_t o) { offsets.push_back(o); });
    if (complete) *complete = done;
    return offsets;
}

TEST(ItemList, WalkStepsOverSocketedRecordsOnly) {
    Bytes list;
    AddItem(list, {});                                           // 0
    AddItem(list, {.storage = 15, .slot = 1, .socketed = true, .sockets = 2});  // 27
    AddSocketedRecord(list);
    AddSocketedRecord(list);
    AddNamed(list, 0);                                           // 108
    AddItem(list, {.sockets = 3});                               // 135: bits without the flag
    AddItem(list, {.storage = 2});                               // 162
    bool complete = false;
    EXPECT_EQ(Walk(list, 5, &complete), (std::vector<std::size_t>{0, 27, 108, 135, 162}));
    EXPECT_TRUE(complete);
    EXPECT_EQ(CountSocketedRecords(list, 5), 2u);
    // Fewer top-level records than the list holds: the walk ends early, and that is no fault.
    EXPECT_EQ(Walk(list, 2, &complete), (std::vector<std::size_t>{0, 27}));
    EXPECT_TRUE(complete);
    EXPECT_EQ(CountSocketedRecords(list, 0), 0u);
}

TEST(ItemList, WalkUsesTheLowEightBitsOfTheCount) {
    Bytes list;
    for (int i = 0; i < 3; ++i) AddItem(list, {});
    EXPECT_EQ(Walk(list, 256 + 2).size(), 2u);
    EXPECT_EQ(Walk(list, 256).size(), 0u);
}

TEST(ItemList, WalkStopsAtTheEndOfAShortSpan) {
    Bytes list;
    AddItem(list, {});
    AddItem(list, {.socketed = true, .sockets = 1});
    AddSocketedRecord(list);
    AddItem(list, {});
    bool complete = true;

    // The count claims more records than there are.
    EXPECT_EQ(Walk(list, 5, &complete), (std::vector<std::size_t>{0, 27, 81}));
    EXPECT_FALSE(complete);
    EXPECT_EQ(CountSocketedRecords(list, 5), 1u);

    // A record cut short is not visited.
    Bytes cut(list.begin(), list.end() - 10);
    complete = true;
    EXPECT_EQ(Walk(cut, 3, &complete), (std::vector<std::size_t>{0, 27}));
    EXPECT_FALSE(complete);

    // Nor is a record whose socketed records run past the end; they are not counted.
    Bytes socketsCut(list.begin(), list.begin() + 27 * 2 + 5);
    complete = true;
    EXPECT_EQ(Walk(socketsCut, 3, &complete), (std::vector<std::size_t>{0}));
    EXPECT_FALSE(complete);
    EXPECT_EQ(CountSocketedRecords(socketsCut, 3), 0u);

    Bytes high;
    AddItem(high, {.socketed = true, .sockets = 7});  // claims seven records that are not there
    EXPECT_TRUE(Walk(high, 1, &complete).empty());
    EXPECT_FALSE(complete);

    EXPECT_TRUE(Walk(Bytes{}, 1, &complete).empty());
    EXPECT_FALSE(complete);
}

TEST(ItemList, CountGroupsAsTheInventoryDialogDoes) {
    Bytes list;
    AddItem(list, {.storage = 0});
    AddItem(list, {.storage = 0});
    AddItem(list, {.storage = 1});
    AddItem(list, {.storage = 2});
    AddItem(list, {.storage = 15, .slot = 0});
    AddItem(list, {.storage = 15, .slot = 0});
    AddItem(list, {.storage = 15, .slot = 1, .socketed = true, .sockets = 2});
    AddSocketedRecord(list);  // never counted in any group
    AddSocketedRecord(list);
    AddItem(list, {.storage = 15, .slot = 7});
    AddItem(list, {.storage = 15, .slot = 12});
    AddItem(list, {.storage = 5});         // no group: the total only
    AddNamed(list, 0, 2);                  // Backpack, whatever byte 25 says
    AddNamed(list, 3);                     // Cube
    AddNamed(list, 4);                     // Stash
    AddNamed(list, 2, 15);                 // no group
    const GroupCounts c = CountGroups(list, 14);
    EXPECT_EQ(c.backpack, 3u);
    EXPECT_EQ(c.cube, 2u);
    EXPECT_EQ(c.stash, 2u);
    EXPECT_EQ(c.belt, 2u);
    EXPECT_EQ(c.equipped, 3u);
    EXPECT_EQ(c.total, 14u);

    // The total is what was walked when the span ends early.
    EXPECT_EQ(CountGroups(list, 20).total, 14u);
}

}  // namespace
}  // namespace kestrune
