#include "charfile/ItemListState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "inventory/ItemList.h"
#include "tests/support/ItemListBytes.h"

namespace kestrune {
namespace {

using namespace testing;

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

TEST(ItemListState, CopyItemsOutGivesEveryRecord) {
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

TEST(ItemListState, CopyItemsInWithRemovedRecordsShortensTheFile) {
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

TEST(ItemListState, CopyItemsInWithoutRemovalWritesTheSameBytes) {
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

TEST(ItemListState, DamagedStateNeverReachesOutsideTheImage) {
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
