#include "inventory/ItemList.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "charfile/CharacterState.h"
#include "inventory/ItemRecord.h"

namespace kestrune {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct ItemFields {
    std::uint8_t storage = 0;  // byte 25 bits 4-7
    std::uint8_t slot = 0;     // byte 6 bits 0-3
    bool socketed = false;     // byte 3 bit 3
    std::uint8_t sockets = 0;  // byte 6 bits 5-7
    std::uint8_t tag = 0;      // byte 20, to tell records apart
};

// Appends one item record with the given fields.
void AddItem(Bytes& list, const ItemFields& s) {
    std::array<std::uint8_t, kItemRecordSize> r = {};
    r[0] = 0x11;
    r[3] = s.socketed ? 0x08 : 0x00;
    r[6] = std::uint8_t((s.slot & 0x0F) | (s.sockets << 5));
    r[20] = s.tag;
    r[25] = std::uint8_t(s.storage << 4);
    list.insert(list.end(), r.begin(), r.end());
}

// Appends a named record grouped by the nibble of byte 10.
void AddNamed(Bytes& list, std::uint8_t groupNibble, std::uint8_t storage = 0) {
    const std::size_t at = list.size();
    AddItem(list, {.storage = storage});
    const std::uint8_t signature[8] = {0x4A, 0x4D, 0x10, 0x00, 0x01, 0x00, 0x60, 0x27};
    std::copy(std::begin(signature), std::end(signature), list.begin() + std::ptrdiff_t(at));
    list[at + 10] = std::uint8_t(groupNibble << 4);
}

// A socketed record: Belt-like storage bits, so a walk that looked at it would count it.
void AddSocketedRecord(Bytes& list) { AddItem(list, {.storage = 0, .tag = 0xEE}); }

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

// A loaded image: 10 bytes before the list, the header, the records, then 20 bytes after.
struct LoadedImage {
    CharacterState state;
    Bytes records;
    static constexpr std::size_t kListAt = 10;

    LoadedImage() {
        AddItem(records, {.tag = 1});
        AddItem(records, {.storage = 15, .slot = 1, .socketed = true, .sockets = 2, .tag = 2});
        AddSocketedRecord(records);
        AddSocketedRecord(records);
        AddItem(records, {.storage = 2, .tag = 3});
        Bytes image(kListAt + 4 + records.size() + 20, 0x99);
        std::fill_n(image.begin(), kListAt, 0x77);
        const std::uint8_t header[4] = {'J', 'M', 3, 0};
        std::copy(std::begin(header), std::end(header), image.begin() + kListAt);
        std::copy(records.begin(), records.end(), image.begin() + kListAt + 4);
        state.m_fileImage = image;
        state.m_fileLength = image.size();
        state.m_itemList = kListAt;
        state.m_itemCount = 3;
        state.m_socketedCount = 2;
        state.m_itemListEnd = kListAt + 4 + records.size();
    }
};

TEST(ItemList, CopyItemsOutGivesEveryRecord) {
    LoadedImage img;
    std::uint8_t top = 0;
    EXPECT_EQ(CopyItemsOut(img.state, nullptr, top), 5u);
    EXPECT_EQ(top, 3);

    Bytes buffer;
    top = 0;
    EXPECT_EQ(CopyItemsOut(img.state, &buffer, top), 5u);
    EXPECT_EQ(top, 3);
    EXPECT_EQ(buffer, img.records);

    img.state.m_itemCount = 256 + 3;  // the walks see only the low 8 bits
    EXPECT_EQ(CopyItemsOut(img.state, nullptr, top), 5u);
    EXPECT_EQ(top, 3);
}

TEST(ItemList, CopyItemsInWithRemovedRecordsShortensTheFile) {
    LoadedImage img;
    const Bytes before = img.state.m_fileImage;
    std::uint8_t top = 0;
    Bytes buffer;
    CopyItemsOut(img.state, &buffer, top);

    // Drop the two socketed records, as unsocketing does.
    buffer.erase(buffer.begin() + 27 * 2, buffer.begin() + 27 * 4);
    const std::uint8_t unsocketed = 0xEF;
    buffer[27 + 20] = unsocketed;
    CopyItemsIn(img.state, buffer, 2);

    EXPECT_EQ(img.state.m_socketedCount, 0u);
    EXPECT_EQ(img.state.m_fileLength, before.size() - 54);
    EXPECT_EQ(img.state.m_fileImage.size(), before.size());
    EXPECT_EQ(img.state.m_itemCount, 3);
    const Bytes& image = img.state.m_fileImage;
    const std::size_t first = LoadedImage::kListAt + 4;
    // Header and what lies before it untouched.
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + first, before.begin()));
    // The three remaining records where the old ones began.
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), image.begin() + std::ptrdiff_t(first)));
    EXPECT_EQ(image[first + 27 + 20], unsocketed);
    // 54 fewer bytes were written: the old bytes after them are as they were.
    EXPECT_TRUE(std::equal(image.begin() + std::ptrdiff_t(first + 81), image.end(),
                           before.begin() + std::ptrdiff_t(first + 81)));
    EXPECT_EQ(CountSocketedRecords(std::span(image).subspan(first, 81), 3), 0u);
}

TEST(ItemList, CopyItemsInWithoutRemovalWritesTheSameBytes) {
    LoadedImage img;
    const Bytes before = img.state.m_fileImage;
    std::uint8_t top = 0;
    Bytes buffer;
    CopyItemsOut(img.state, &buffer, top);
    CopyItemsIn(img.state, buffer, 0);
    EXPECT_EQ(img.state.m_fileImage, before);
    EXPECT_EQ(img.state.m_fileLength, before.size());
    EXPECT_EQ(img.state.m_socketedCount, 2u);
}

TEST(ItemList, DamagedStateNeverReachesOutsideTheImage) {
    LoadedImage img;
    img.state.m_socketedCount = 40;  // far more records than the image holds
    std::uint8_t top = 0;
    Bytes buffer;
    EXPECT_EQ(CopyItemsOut(img.state, &buffer, top), 43u);
    ASSERT_EQ(buffer.size(), 43u * 27);
    const std::size_t inImage = img.state.m_fileImage.size() - (LoadedImage::kListAt + 4);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + std::ptrdiff_t(inImage),
                           img.state.m_fileImage.begin() + LoadedImage::kListAt + 4));
    EXPECT_TRUE(std::all_of(buffer.begin() + std::ptrdiff_t(inImage), buffer.end(),
                            [](std::uint8_t b) { return b == 0; }));
    CopyItemsIn(img.state, buffer, 0);  // writes no further than the image's end
    EXPECT_EQ(img.state.m_fileImage.size(), LoadedImage::kListAt + 4 + inImage);

    // More removed than there are: the counts do not wrap.
    LoadedImage other;
    Bytes few;
    CopyItemsOut(other.state, &few, top);
    CopyItemsIn(other.state, few, 5);
    EXPECT_EQ(other.state.m_socketedCount, 0u);
    EXPECT_EQ(other.state.m_fileLength, other.state.m_fileImage.size() - 54);

    // A list position past the image copies nothing.
    other.state.m_itemList = other.state.m_fileImage.size() + 100;
    EXPECT_EQ(CopyItemsOut(other.state, &few, top), 3u);
    EXPECT_EQ(few, Bytes(81, 0));
}

}  // namespace
}  // namespace kestrune
