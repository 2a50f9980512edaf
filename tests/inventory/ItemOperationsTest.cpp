// Scanning, conversion, unsocketing, gem conversion and the write-back of the equipment, on
// item lists made by the sample generator.
#include <gtest/gtest.h>

#include <vector>

#include "inventory/Equipment.h"
#include "inventory/ItemList.h"
#include "inventory/ItemRecord.h"
#include "inventory/SocketedRecords.h"
#include "inventory/TypeConversion.h"
#include "tools/SampleCharacter.h"

namespace kestrune {
namespace {

using namespace sample;
using Bytes = std::vector<std::uint8_t>;

// The records of a generated list (what follows the 4-byte header).
Bytes Records(const std::vector<SampleItem>& items) {
    SampleCharacter c;
    c.items = items;
    const SampleFile file = MakeSampleFile(c);
    return Bytes(file.bytes.begin() + std::ptrdiff_t(file.layout.itemList + kItemListHeaderSize),
                 file.bytes.begin() + std::ptrdiff_t(file.layout.itemListEnd));
}

RecordView At(const Bytes& records, std::size_t index) { return RecordView(records.data() + index * kItemRecordSize, kItemRecordSize); }
RecordRef MutableAt(Bytes& records, std::size_t index) { return RecordRef(records.data() + index * kItemRecordSize, kItemRecordSize); }

std::vector<std::size_t> TopLevelOffsets(const Bytes& records, unsigned count) {
    std::vector<std::size_t> offsets;
    WalkTopLevelRecords(records, count, [&](std::size_t o) { offsets.push_back(o); });
    return offsets;
}

constexpr std::uint16_t kRuby = 338, kTopaz = 323, kDiamond = 343, kMinorHealing = 346, kMana = 353;

TEST(ItemOperations, ScanCountsGroupsAndSlots) {
    SampleItem broken = EquippedItem(kSlotChest, 1100, 0, 40);
    const Bytes records = Records({
        BackpackItem(kRuby), NamedRecord(0), NamedRecord(3), NamedRecord(4), NamedRecord(7),
        BeltPotion(kMana), StashItem(289), CubeItem(kTopaz), UnknownStorageItem(5, 80),
        SocketedItem(kSlotHead, 1030, {kRuby, kRuby}), broken, EquippedItem(kSlotBoots, 1200, 12, 20),
        EquippedItem(2, 1300, 5, 5), EquippedItem(12, 1301, 5, 5),
    });
    const EquipmentScan scan = ScanItems(records, 14);
    EXPECT_EQ(scan.counts.backpack, 2u);  // the item and the named record of nibble 0
    EXPECT_EQ(scan.counts.cube, 2u);
    EXPECT_EQ(scan.counts.stash, 2u);
    EXPECT_EQ(scan.counts.belt, 1u);
    EXPECT_EQ(scan.counts.equipped, 5u);  // slots 2 and 12 count as equipped too
    EXPECT_EQ(scan.counts.total, 14u);    // the unknown storage and the group-7 name count here only

    EXPECT_TRUE(scan.slotEntries[kSlotHead].present);
    EXPECT_EQ(scan.slotEntries[kSlotHead].gems, 2);
    EXPECT_TRUE(scan.slotEntries[kSlotHead].flags & kSocketedFlag);
    EXPECT_TRUE(scan.slotEntries[2].present);  // a slot without a row still has its entry
    EXPECT_FALSE(scan.slotEntries[kSlotLeftHand].present);

    const std::size_t chest = DurabilityRowOf(kSlotChest), boots = DurabilityRowOf(kSlotBoots);
    EXPECT_TRUE(scan.rowPresent[chest]);
    EXPECT_EQ(scan.rows[chest].current, 0);
    EXPECT_EQ(scan.rows[chest].maximum, 40);
    EXPECT_EQ(scan.rows[boots].current, 12);
    EXPECT_FALSE(scan.rowPresent[DurabilityRowOf(kSlotGloves)]);
    EXPECT_EQ(DurabilityRowOf(2), kDurabilityRowCount);
}

TEST(ItemOperations, ConversionSharesOneBudgetAndKeepsTheBeltMark) {
    Bytes records = Records({BackpackItem(kMinorHealing), BeltPotion(kMinorHealing), StashItem(kMinorHealing),
                             BeltPotion(kMinorHealing), EquippedItem(kSlotHead, kMinorHealing, 1, 1)});
    const std::uint16_t from = RecordForm(kMinorHealing), to = RecordForm(kMana);
    std::int32_t remaining = 3;
    EXPECT_EQ(ConvertInGroup(records, 5, kStorageBackpack, from, to, remaining), 1);
    // The Belt group takes every record of nibble 15; only slot 0 carries the 0x80.
    EXPECT_EQ(ConvertInGroup(records, 5, kStorageWorn, from, to, remaining), 2);
    EXPECT_EQ(remaining, 0);
    EXPECT_EQ(ConvertInGroup(records, 5, kStorageStash, from, to, remaining), 0);  // budget spent

    EXPECT_EQ(TypeWord(At(records, 0)), RecordForm(kMana));
    EXPECT_EQ(At(records, 1)[8], 0x10);  // "Potion: Mana" in the Belt reads 10 96
    EXPECT_EQ(At(records, 1)[9], 0x96);
    EXPECT_EQ(TypeWord(At(records, 2)), RecordForm(kMinorHealing));
    EXPECT_EQ(TypeWord(At(records, 3)), TypeWordFor(RecordForm(kMana), true));
    EXPECT_EQ(TypeWord(At(records, 4)), RecordForm(kMinorHealing));  // walk order: Belt first

    remaining = 9;
    EXPECT_EQ(ConvertInGroup(records, 5, kStorageWorn, from, from, remaining), 1);  // to itself still counts
}

TEST(ItemOperations, ConversionNeverTouchesSocketedOrNamedRecords) {
    // Socketed rubies, and a named record whose bytes 8-9 happen to read as a ruby.
    SampleItem named = NamedRecord(0);
    Bytes records = Records({SocketedItem(kSlotHead, 1030, {kRuby}), named, BackpackItem(kRuby)});
    SetTypeWord(MutableAt(records, 2), RecordForm(kRuby));
    const Bytes before = records;
    std::int32_t remaining = 10;
    EXPECT_EQ(ConvertInGroup(records, 3, kStorageBackpack, RecordForm(kRuby), RecordForm(kTopaz), remaining), 1);
    EXPECT_EQ(TypeWord(At(records, 1)), TypeWord(At(before, 1)));
    EXPECT_EQ(TypeWord(At(records, 2)), RecordForm(kRuby));
    EXPECT_EQ(TypeWord(At(records, 3)), RecordForm(kTopaz));
    EXPECT_EQ(TopLevelForms(records, 3).size(), 2u);
}

TEST(ItemOperations, BeltRefusalsByTargetType) {
    const struct {
        std::uint16_t type;
        BeltRefusal refusal;
    } cases[] = {
        {316, BeltRefusal::Gem}, {345, BeltRefusal::Gem}, {356, BeltRefusal::Gem}, {360, BeltRefusal::Gem},
        {304, BeltRefusal::LifePotion}, {267, BeltRefusal::ManaElixir}, {80, BeltRefusal::GasPotion},
        {85, BeltRefusal::GasPotion}, {346, BeltRefusal::None}, {355, BeltRefusal::None},
        {86, BeltRefusal::None}, {288, BeltRefusal::None}, {361, BeltRefusal::None},
    };
    for (const auto& c : cases) EXPECT_EQ(BeltRefusalFor(c.type), c.refusal) << c.type;
    for (const ItemType& t : RawItemTypeTable()) EXPECT_EQ(TypeNumber(RecordForm(t.code)), t.code);
}

TEST(ItemOperations, UnsocketingTakesTheGemsOutOfTheList) {
    Bytes records = Records({BackpackItem(kRuby), SocketedItem(kSlotHead, 1030, {kRuby, kTopaz}),
                             SocketedItem(kSlotLeftHand, 1040, {kDiamond}), StashItem(289)});
    const Bytes before = records;
    records[27 + 6] |= 0x10;  // bit 4 of byte 6 goes with the socket bits
    EXPECT_EQ(RemoveSocketedRecords(records, 4, kSlotHead), 2u);
    EXPECT_EQ(records.size(), before.size() - 2 * kItemRecordSize);
    EXPECT_FALSE(IsSocketed(At(records, 1)));
    EXPECT_EQ(records[27 + 6] & 0xF0, 0);
    EXPECT_EQ(records[27 + 6] & 0x0F, kSlotHead);
    EXPECT_EQ(records[27 + 3] & ~kSocketedFlag, before[27 + 3] & ~kSocketedFlag);  // other flags stay
    // The Left Hand item now follows the Head item directly.
    EXPECT_TRUE(std::equal(records.begin() + 54, records.end(), before.begin() + 108));
    EXPECT_EQ(TopLevelOffsets(records, 4), (std::vector<std::size_t>{0, 27, 54, 108}));

    EXPECT_EQ(RemoveSocketedRecords(records, 4, kSlotRightHand), 0u);  // nothing equipped there
    EXPECT_EQ(RemoveSocketedRecords(records, 4, kSlotLeftHand), 1u);
    EXPECT_EQ(records.size(), before.size() - 3 * kItemRecordSize);
    EXPECT_EQ(CountSocketedRecords(records, 4), 0u);
}

TEST(ItemOperations, GemConversionFollowsSocketOrder) {
    constexpr std::uint16_t kUnknownGem = 999;
    Bytes records = Records({SocketedItem(kSlotRightHand, 1040, {kRuby, kUnknownGem, kRuby, kTopaz})});
    const std::vector<std::uint16_t> forms = SocketedGemForms(records, 1, kSlotRightHand);
    EXPECT_EQ(forms, (std::vector<std::uint16_t>{RecordForm(kRuby), RecordForm(kUnknownGem), RecordForm(kRuby),
                                                 RecordForm(kTopaz)}));
    const std::vector<unsigned> counts = CountForms(forms, BuildGemTable());
    EXPECT_EQ(counts[7], 1u);   // "Gem: Topaz" (row 7) comes before
    EXPECT_EQ(counts[22], 2u);  // "Gem: Ruby" (row 22)

    EXPECT_EQ(ConvertSocketedGems(records, 1, kSlotRightHand, RecordForm(kRuby), RecordForm(kDiamond), 1), 1u);
    EXPECT_EQ(SocketedGemForms(records, 1, kSlotRightHand),
              (std::vector<std::uint16_t>{RecordForm(kDiamond), RecordForm(kUnknownGem), RecordForm(kRuby),
                                          RecordForm(kTopaz)}));
    EXPECT_EQ(TypeWord(At(records, 1)), TypeWordFor(RecordForm(kDiamond), true));
    EXPECT_EQ(ConvertSocketedGems(records, 1, kSlotHead, RecordForm(kRuby), RecordForm(kDiamond), 5), 0u);
}

TEST(ItemOperations, CommitWritesRowsAndSocketFlags) {
    SampleItem claiming = EquippedItem(kSlotLeftHand, 1040, 10, 20);  // not socketed, bits 5-7 set
    auto raw = MakeRecord(claiming);
    raw[6] = std::uint8_t((raw[6] & 0x1F) | 0x60);
    claiming.rawBytes = raw;
    SampleItem brokenSocketed = SocketedItem(kSlotHead, 1030, {kRuby});
    auto head = MakeRecord(brokenSocketed);
    head[3] = std::uint8_t((head[3] & ~0x09) | 0x09);  // socketed and broken
    brokenSocketed.rawBytes = head;
    Bytes records = Records({brokenSocketed, claiming, EquippedItem(kSlotRightHand, 1050, 7, 9),
                             EquippedItem(kSlotGloves, 1060, 3, 9), BackpackItem(kRuby)});
    const Bytes before = records;

    EquipmentChoice choice;
    choice.rows[DurabilityRowOf(kSlotHead)] = {0, 50};
    choice.rows[DurabilityRowOf(kSlotLeftHand)] = {10, 20};
    choice.rows[DurabilityRowOf(kSlotRightHand)] = {7, 9};
    choice.rows[DurabilityRowOf(kSlotGloves)] = {255, 255};
    choice.socketed = {1, 1, 0};  // Head stays, Left Hand is socketed, Right Hand stays clear
    CommitEquipment(records, 5, choice);

    EXPECT_EQ(records[3] & 0x09, 0x09);  // still socketed, broken at 0
    EXPECT_EQ(ReadDurability(At(records, 0)).maximum, 50);
    EXPECT_EQ(SocketedRecordCount(At(records, 0)), 1);
    const RecordView left = At(records, 2);
    EXPECT_TRUE(IsSocketed(left));
    EXPECT_EQ(SocketedRecordCount(left), 0);  // it claims none of the records behind it
    EXPECT_EQ(left[6] & 0x1F, before[2 * 27 + 6] & 0x1F);
    EXPECT_EQ(ReadDurability(At(records, 4)).current, 255);
    EXPECT_EQ(records[4 * 27 + 3] & kBrokenFlag, 0);
    EXPECT_TRUE(std::equal(records.begin() + 5 * 27, records.end(), before.begin() + 5 * 27));  // the backpack
    EXPECT_EQ(TopLevelOffsets(records, 5), TopLevelOffsets(before, 5));
}

TEST(ItemOperations, ASecondItemAtASlotKeepsItsSocketedRecords) {
    // Two items at the head (the scan shows the later one, not socketed): clearing the head's
    // flag must not loosen the gems of the first one.
    Bytes records = Records({SocketedItem(kSlotHead, 1030, {kRuby, kTopaz}), EquippedItem(kSlotHead, 1031, 5, 9)});
    const std::vector<std::size_t> before = TopLevelOffsets(records, 2);
    EquipmentChoice choice;
    choice.socketed = {0, -1, -1};
    CommitEquipment(records, 2, choice);
    EXPECT_EQ(TopLevelOffsets(records, 2), before);
    EXPECT_EQ(SocketedRecordCount(At(records, 0)), 2);
    EXPECT_TRUE(IsSocketed(At(records, 0)));
}

}  // namespace
}  // namespace kestrune
