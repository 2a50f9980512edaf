#pragma once
// The equipped items as the inventory dialog sees them: the group counts, what is equipped at
// each slot, the seven durability rows and the three socket positions; and the write-back of
// rows and socket flags when the dialog ends with OK.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "inventory/ItemList.h"
#include "inventory/ItemRecord.h"

namespace kestrune {

// Slots 0-10 have per-slot entries; higher equipped slots only count as equipped.
inline constexpr std::size_t kSlotEntries = 11;

// Durability is an 8-bit field: 0-255.
inline constexpr std::uint8_t kDurabilityLimit = 255;

struct DurabilityRow {
    std::uint8_t slot;
    std::string_view label;
};

// The rows in dialog order (the slot order differs: Left Hand is 5, Right Hand 4).
inline constexpr std::size_t kDurabilityRowCount = 7;
inline constexpr std::array<DurabilityRow, kDurabilityRowCount> kDurabilityRows = {{
    {kSlotHead, "Head"}, {kSlotChest, "Chest"}, {kSlotLeftHand, "Left Hand"},
    {kSlotRightHand, "Right Hand"}, {kSlotBelt, "Belt"}, {kSlotGloves, "Gloves"}, {kSlotBoots, "Boots"},
}};

// The row of an equipped slot, or kDurabilityRowCount when it has none.
std::size_t DurabilityRowOf(std::uint8_t slot);

// The items that can be socketed and unsocketed, in dialog order.
enum class SocketPosition { Head, LeftHand, RightHand };
inline constexpr std::size_t kSocketPositionCount = 3;
inline constexpr std::array<std::uint8_t, kSocketPositionCount> kSocketSlots = {kSlotHead, kSlotLeftHand,
                                                                                 kSlotRightHand};
inline constexpr std::array<std::string_view, kSocketPositionCount> kSocketLabels = {"Head", "Left Hand",
                                                                                      "Right Hand"};

struct SlotEntry {
    bool present = false;      // an item is equipped at the slot
    std::uint8_t flags = 0;    // its byte 3
    std::uint8_t gems = 0;     // its SocketedRecordCount
};

struct EquipmentScan {
    GroupCounts counts;  // total is the top-level count, not the records walked
    std::array<SlotEntry, kSlotEntries> slotEntries = {};
    std::array<bool, kDurabilityRowCount> rowPresent = {};
    std::array<Durability, kDurabilityRowCount> rows = {};
};

// Classifies every top-level record. Where two records share a slot the later one is shown.
EquipmentScan ScanItems(std::span<const std::uint8_t> records, unsigned topLevelCount);

// What OK writes back: each row's durability into every record equipped at its slot, and the
// socketed flag of the items at the three socket positions (1 sets it, 0 clears it and bits
// 4-7 of byte 6, except on a record that still has socketed records behind it).
struct EquipmentChoice {
    std::array<Durability, kDurabilityRowCount> rows = {};
    std::array<int, kSocketPositionCount> socketed = {};
};
void CommitEquipment(std::span<std::uint8_t> records, unsigned topLevelCount, const EquipmentChoice& choice);

}  // namespace kestrune
