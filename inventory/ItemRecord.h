#pragma once
// One 27-byte item record. Bit n of a record is bit (n mod 8) of byte (n div 8).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kestrune {

inline constexpr std::size_t kItemRecordSize = 27;

using RecordView = std::span<const std::uint8_t, kItemRecordSize>;
using RecordRef = std::span<std::uint8_t, kItemRecordSize>;

// Equipped slots that have durability or socket controls.
enum EquippedSlot : std::uint8_t {
    kSlotNone = 0, kSlotHead = 1, kSlotChest = 3, kSlotRightHand = 4, kSlotLeftHand = 5,
    kSlotBelt = 8, kSlotBoots = 9, kSlotGloves = 10,
};

// Flags of byte 3.
inline constexpr std::uint8_t kBrokenFlag = 0x01;    // bit 24: current durability is 0
inline constexpr std::uint8_t kSocketedFlag = 0x08;  // bit 27: socketed records follow

// The fields that the walk of an item list reads for every record (the functions below
// are inline for it).
inline constexpr std::size_t kFlagsByte = 3;
inline constexpr std::size_t kSlotByte = 6;              // bits 0-3 equipped slot, 5-7 socketed records
inline constexpr std::uint8_t kSocketCountBits = 0xE0;   // bits 5-7 of byte 6
// A named record carries a character's name in place of the item fields.
inline constexpr std::array<std::uint8_t, 8> kNamedSignature = {0x4A, 0x4D, 0x10, 0x00, 0x01, 0x00, 0x60, 0x27};

// Storage nibble values (byte 25 bits 4-7): 15 holds the Belt (slot 0) and the equipped items.
inline constexpr std::uint8_t kStorageBackpack = 0, kStorageCube = 1, kStorageStash = 2, kStorageWorn = 15;

enum class ItemGroup { None, Backpack, Cube, Stash, Belt, Equipped };

struct Classification {
    ItemGroup group = ItemGroup::None;
    std::uint8_t slot = 0;  // equipped slot 1..15 for ItemGroup::Equipped, else 0
};

struct Durability {
    std::uint8_t current = 0;
    std::uint8_t maximum = 0;
};

inline bool IsNamedRecord(RecordView record) {
    return std::equal(kNamedSignature.begin(), kNamedSignature.end(), record.begin());
}
inline bool IsSocketed(RecordView record) { return (record[kFlagsByte] & kSocketedFlag) != 0; }
std::uint8_t EquippedSlotOf(RecordView record);   // byte 6 bits 0-3
std::uint8_t StorageNibble(RecordView record);    // byte 25 bits 4-7
// 0 unless the socketed flag is set: the count bits mean nothing without it.
inline std::uint8_t SocketedRecordCount(RecordView record) {
    return IsSocketed(record) ? std::uint8_t(record[kSlotByte] >> 5) : 0;
}
std::uint8_t FlagsByte(RecordView record);        // byte 3: broken, socketed and other flags

// Sets the socketed flag. An item that was not socketed gets a socketed-record count of 0
// (bits 5-7 of byte 6), so it claims none of the records that follow it.
void MarkSocketed(RecordRef record);
// Clears the socketed flag and bits 4-7 of byte 6; the other bits of bytes 3 and 6 stay.
void MarkUnsocketed(RecordRef record);

Durability ReadDurability(RecordView record);
// Keeps every neighbouring bit; sets the broken flag exactly when current is 0.
void WriteDurability(RecordRef record, std::uint8_t current, std::uint8_t maximum);

Classification Classify(RecordView record);

// The big-endian type word at bytes 8-9.
std::uint16_t TypeWord(RecordView record);
void SetTypeWord(RecordRef record, std::uint16_t word);
// Belt records (storage nibble 15, equipped slot 0) and socketed records carry their type's
// record form plus this in their type word.
inline constexpr std::uint16_t kBeltOrSocketedAdjustment = 0x80;
bool IsBeltRecord(RecordView record);
// The type word a record of `recordForm` carries.
constexpr std::uint16_t TypeWordFor(std::uint16_t recordForm, bool beltOrSocketed) {
    return std::uint16_t(recordForm + (beltOrSocketed ? kBeltOrSocketedAdjustment : 0));
}

}  // namespace kestrune
