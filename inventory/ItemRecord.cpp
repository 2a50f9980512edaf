// The fields of a 27-byte item record that the editor reads or writes.
#include "inventory/ItemRecord.h"

#include <algorithm>
#include <array>

namespace kestrune {

namespace {

// One bit wider than kSocketCountBits: bit 4 goes too, while the slot in bits 0-3 stays.
constexpr std::uint8_t kUnsocketBits = 0xF0;     // bits 4-7 of byte 6, cleared when unsocketing
constexpr std::size_t kTypeWordByte = 8;     // big-endian, the high byte first
constexpr std::size_t kNamedGroupByte = 10;  // bits 4-7 on named records
constexpr std::size_t kStorageByte = 25;     // bits 4-7

// Current durability is bits 105-112, maximum bits 113-120: each straddles two bytes.
constexpr std::size_t kCurrentDurabilityBit = 105;
constexpr std::size_t kMaximumDurabilityBit = 113;

// Joins two neighbouring bytes, low byte first, and shifts the wanted eight bits down. Bit 105
// gives byte 13 and shift 1: bits 1-7 of byte 13 become the low seven bits and bit 0 of byte 14
// the top one. The following byte is read even when shift is 0, so bit must stay below 208 in a
// 27-byte record.
std::uint8_t ReadByteAtBit(RecordView record, std::size_t bit) {
    const std::size_t at = bit / 8, shift = bit % 8;
    const unsigned pair = record[at] | (unsigned(record[at + 1]) << 8);
    return std::uint8_t(pair >> shift);
}

void WriteByteAtBit(RecordRef record, std::size_t bit, std::uint8_t value) {
    const std::size_t at = bit / 8, shift = bit % 8;
    unsigned pair = record[at] | (unsigned(record[at + 1]) << 8);
    // With shift 1 the mask clears bits 1-8 of the pair, so bit 0 of the first byte and bits 1-7
    // of the second survive. For current durability those seven bits belong to the maximum.
    pair = (pair & ~(0xFFu << shift)) | (unsigned(value) << shift);
    record[at] = std::uint8_t(pair);
    record[at + 1] = std::uint8_t(pair >> 8);
}

// Group nibble values of named records.
constexpr std::uint8_t kNamedBackpack = 0, kNamedCube = 3, kNamedStash = 4;

}  // namespace

std::uint8_t EquippedSlotOf(RecordView record) { return record[kSlotByte] & 0x0F; }

std::uint8_t StorageNibble(RecordView record) { return record[kStorageByte] >> 4; }

std::uint8_t FlagsByte(RecordView record) { return record[kFlagsByte]; }

void MarkSocketed(RecordRef record) {
    // Must run before the flag is set, as it tells a new socketed item from an old one. Count bits
    // left in an unsocketed record would suddenly count: byte 6 of 0x65 becomes 0x05, keeping slot
    // 5 and claiming no records. An item already socketed keeps its count.
    if (!IsSocketed(record)) record[kSlotByte] &= std::uint8_t(~kSocketCountBits);
    record[kFlagsByte] |= kSocketedFlag;
}

// Changes this record only. Any socketed records behind it would then be walked as top-level
// items, so CommitEquipment calls this only when the count is 0.
void MarkUnsocketed(RecordRef record) {
    record[kFlagsByte] &= std::uint8_t(~kSocketedFlag);
    record[kSlotByte] &= std::uint8_t(~kUnsocketBits);
}

Durability ReadDurability(RecordView record) {
    return {ReadByteAtBit(record, kCurrentDurabilityBit), ReadByteAtBit(record, kMaximumDurabilityBit)};
}

void WriteDurability(RecordRef record, std::uint8_t current, std::uint8_t maximum) {
    // Both fields share byte 14. Each write reads the bytes afresh, so the second keeps what the
    // first stored.
    WriteByteAtBit(record, kCurrentDurabilityBit, current);
    WriteByteAtBit(record, kMaximumDurabilityBit, maximum);
    if (current == 0)
        record[kFlagsByte] |= kBrokenFlag;
    else
        record[kFlagsByte] &= std::uint8_t(~kBrokenFlag);
}

Classification Classify(RecordView record) {
    // Tested first because a named record has no item fields, so its storage nibble and slot mean
    // nothing. Its own group nibble also uses other values: the cube is 3 here but 1 in the
    // storage nibble.
    if (IsNamedRecord(record)) {
        switch (record[kNamedGroupByte] >> 4) {
            case kNamedBackpack: return {ItemGroup::Backpack, 0};
            case kNamedCube: return {ItemGroup::Cube, 0};
            case kNamedStash: return {ItemGroup::Stash, 0};
            default: return {};
        }
    }
    switch (StorageNibble(record)) {
        case kStorageBackpack: return {ItemGroup::Backpack, 0};
        case kStorageCube: return {ItemGroup::Cube, 0};
        case kStorageStash: return {ItemGroup::Stash, 0};
        case kStorageWorn: {
            const std::uint8_t slot = EquippedSlotOf(record);
            if (slot == kSlotNone) return {ItemGroup::Belt, 0};
            return {ItemGroup::Equipped, slot};
        }
        default: return {};
    }
}

// Looks at the nibble and slot alone, without the named-record test that Classify makes first.
bool IsBeltRecord(RecordView record) {
    return StorageNibble(record) == kStorageWorn && EquippedSlotOf(record) == kSlotNone;
}

std::uint16_t TypeWord(RecordView record) {
    return std::uint16_t((record[kTypeWordByte] << 8) | record[kTypeWordByte + 1]);
}

void SetTypeWord(RecordRef record, std::uint16_t word) {
    record[kTypeWordByte] = std::uint8_t(word >> 8);
    record[kTypeWordByte + 1] = std::uint8_t(word);
}

}  // namespace kestrune
