// The generator's records read back as the item code reads records.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "CharfileTestSupport.h"
#include "inventory/ItemList.h"
#include "inventory/ItemRecord.h"

namespace kestrune {
namespace {

using namespace kestrune::testing;

// Builds item records and whole character files with the sample generator, then reads them back
// through the item code and the character loader to show that both sides agree on the layout. The
// record tests work on single 27-byte arrays through this view, which is made from the array's
// pointer and length, so each test keeps its array in a named local. The file tests go through
// LoadBytes or Load, so a refused file shows up there as a failure. The last test writes real
// files, in a temporary folder of its own.
RecordView View(const std::array<std::uint8_t, 27>& r) { return RecordView(r.data(), r.size()); }

TEST(SampleRecords, FieldsAsTheItemCodeReadsThem) {
    struct Case {
        const char* what;
        sample::SampleItem item;
        bool socketed;
        ItemGroup group;
        std::uint8_t slot;
        // Expected type word, low byte first. It holds the item's number shifted left by four: 338
        // is 0x152, which gives 0x1520, so byte 8 is 0x20 and byte 9 is 0x15. In the belt and in a
        // socket the top bit is set as well, which turns 0x15 into 0x95.
        int byte8, byte9;  // -1: not a type word
    };
    const Case cases[] = {
        {"ruby in the backpack", sample::BackpackItem(338), false, ItemGroup::Backpack, 0, 0x20, 0x15},
        {"ruby in the belt", sample::BeltPotion(338), false, ItemGroup::Belt, 0, 0x20, 0x95},
        {"ruby in a socket", sample::BackpackItem(338), true, ItemGroup::None, 0, 0x20, 0x95},
        {"stash", sample::StashItem(289), false, ItemGroup::Stash, 0, 0x10, 0x12},
        {"cube", sample::CubeItem(316), false, ItemGroup::Cube, 0, 0xC0, 0x13},
        {"worn helm", sample::EquippedItem(1, 1030, 5, 9), false, ItemGroup::Equipped, 1, 0x60, 0x40},
        {"ring slot", sample::EquippedItem(6, 1500, 0, 0), false, ItemGroup::Equipped, 6, 0xC0, 0x5D},
        {"unknown nibble", sample::UnknownStorageItem(7, 338), false, ItemGroup::None, 0, 0x20, 0x15},
        {"named stash record", sample::NamedRecord(4), false, ItemGroup::Stash, 0, -1, -1},
        {"named of no group", sample::NamedRecord(9), false, ItemGroup::None, 0, -1, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const auto r = sample::MakeRecord(k.item, k.socketed);
        EXPECT_EQ(Classify(View(r)).group, k.group);
        EXPECT_EQ(Classify(View(r)).slot, k.slot);
        EXPECT_EQ(IsNamedRecord(View(r)), k.item.named);
        // Named records have no type word to compare, so their rows carry -1 and skip these two
        // checks.
        if (k.byte8 >= 0) {
            EXPECT_EQ(r[8], k.byte8);
            EXPECT_EQ(r[9], k.byte9);
        }
    }
}

TEST(SampleRecords, DurabilitySocketsAndBrokenFlag) {
    const auto worn = sample::MakeRecord(sample::EquippedItem(3, 1100, 200, 255));
    // 200 and 255 both lie above 127, so a reading through a signed byte would come back negative
    // and fail here.
    EXPECT_EQ(ReadDurability(View(worn)).current, 200);
    EXPECT_EQ(ReadDurability(View(worn)).maximum, 255);
    // Bit 0 of byte 3 is the broken flag. It is clear at durability 200 of 255 and set for the
    // item below, which has 0 of 40 left.
    EXPECT_EQ(worn[3] & 1, 0);
    const auto broken = sample::MakeRecord(sample::EquippedItem(5, 1210, 0, 40));
    EXPECT_EQ(broken[3] & 1, 1);
    const auto helm = sample::MakeRecord(sample::SocketedItem(1, 1030, {338, 328, 323}));
    EXPECT_TRUE(IsSocketed(View(helm)));
    EXPECT_EQ(SocketedRecordCount(View(helm)), 3);
    EXPECT_EQ(EquippedSlotOf(View(helm)), 1);
}

TEST(SampleFile, TypicalCharacterIsAboutTwoKilobytesAndWalksAsItsLayoutSays) {
    const sample::SampleCharacter c = sample::TypicalCharacter();
    const sample::SampleFile file = sample::MakeSampleFile(c);
    EXPECT_GT(file.bytes.size(), 1800u);
    EXPECT_LT(file.bytes.size(), 2300u);
    const CharacterState state = LoadBytes(file.bytes);
    // The generator notes its offsets while the loader finds its own by parsing, so equal values
    // mean that both place the sections alike.
    EXPECT_EQ(state.m_itemList, file.layout.itemList);
    EXPECT_EQ(state.m_vitalsPos, file.layout.vitalsPos);
    EXPECT_EQ(state.m_itemListEnd, file.layout.itemListEnd);
    EXPECT_EQ(state.m_socketedCount, file.layout.socketedRecords);
    std::vector<std::size_t> walked;
    // The records start 4 bytes into the list, after its header, and the span stops at the list's
    // end. The walk reports offsets within this span, so the lambda adds the list position and the
    // 4 back to get file offsets like those in the layout.
    const std::span<const std::uint8_t> records(file.bytes.data() + state.m_itemList + 4,
                                                state.m_itemListEnd - state.m_itemList - 4);
    EXPECT_TRUE(WalkTopLevelRecords(records, state.m_itemCount,
                                    [&](std::size_t o) { walked.push_back(o + state.m_itemList + 4); }));
    EXPECT_EQ(walked, file.layout.topLevelRecords);
    const GroupCounts groups = CountGroups(records, state.m_itemCount);
    EXPECT_EQ(groups.equipped, 8u);
    EXPECT_EQ(groups.belt, 8u);
    EXPECT_EQ(groups.backpack, 15u);
    EXPECT_EQ(groups.stash, 11u);  // ten items and the named record
    EXPECT_EQ(groups.cube, 3u);
}

TEST(SampleFile, DemoSetCoversWhatTheDemoFolderPromises) {
    const auto demo = sample::DemoCharacters();
    std::set<int> classes;
    // Each flag gathers over the whole set, so different characters may supply them.
    bool hardcore = false, dead = false, overLimit = false, socketed = false;
    for (const auto& c : demo) {
        const CharacterState state = Load(c);
        classes.insert(state.m_classIndex);
        // Status is compared as a whole value: a dead character with 12 does not count as hardcore
        // too, although 12 contains the 4. The set needs one character of each.
        hardcore |= state.m_status == 4;
        dead |= state.m_status == 12;
        overLimit |= state.m_goldOverLimit != 0;
        socketed |= state.m_socketedCount > 0;
    }
    EXPECT_EQ(classes.size(), 5u);
    EXPECT_TRUE(hardcore && dead && overLimit && socketed);
}

TEST(SampleFile, CompanionFilesDifferByNameAndKind) {
    sample::SampleCharacter a, b;
    a.name = "Anna";
    b.name = "Bert";
    EXPECT_NE(sample::KeyFileBytes(a), sample::KeyFileBytes(b));
    EXPECT_NE(sample::MapFileBytes(a, 0), sample::MapFileBytes(a, 1));
    sample::SampleCharacter sameName = a;  // the name alone decides: another level, the same key file
    sameName.level = 40;
    sameName.classIndex = 3;
    EXPECT_EQ(sample::KeyFileBytes(sameName), sample::KeyFileBytes(a));
}

TEST(SampleFile, WritesACharacterWithItsCompanionsAndRefusesUnsafeNames) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("kestrune-sample-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    sample::SampleCharacter c;
    c.name = "Writer";
    std::string error;
    const auto path = sample::WriteSampleCharacter(folder, c, &error);
    // An empty path is how the writer reports failure, with the reason in error. The test stops
    // here because file_size below throws for a path that does not exist.
    ASSERT_FALSE(path.empty()) << error;
    for (const char* ext : {".d2s", ".key", ".ma0", ".ma1"})
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string("Writer") + ext))) << ext;
    EXPECT_EQ(std::filesystem::file_size(path), sample::BuildCharacterFile(c).size());
    EXPECT_TRUE(sample::WriteSampleCharacter(folder, c, &error).empty());  // exists: kept
    // The last argument allows replacing, so the call that was just refused now succeeds.
    EXPECT_FALSE(sample::WriteSampleCharacter(folder, c, &error, true).empty());
    // Names that would leave the folder, point into a subfolder or give no file name at all.
    for (const char* bad : {"../evil", "a/b", "..", ""}) {
        c.name = bad;
        EXPECT_TRUE(sample::WriteSampleCharacter(folder, c, &error).empty()) << bad;
    }
    // "../evil" would have landed beside the folder, where remove_all does not reach, so the
    // parent is checked directly.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "evil.d2s"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kestrune
