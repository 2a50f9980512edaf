#pragma once
// The 60 gems, potions and scrolls that the inventory editor knows; rows 0-34 are the gems.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrune {

inline constexpr std::size_t kItemTypeCount = 60;
inline constexpr std::size_t kGemTypeCount = 35;

struct ItemType {
    std::string_view name;
    std::uint16_t code;  // game type number in the raw table; record form once encoded
};

using ItemTypeTable = std::array<ItemType, kItemTypeCount>;
using GemTable = std::array<ItemType, kGemTypeCount>;

// A type number in record form: rotated right by four bits within 16 bits.
constexpr std::uint16_t RecordForm(std::uint16_t typeNumber) {
    return std::uint16_t(((typeNumber & 0xFu) << 12) | (typeNumber >> 4));
}

// The game's type number of a record form: rotated left by four bits within 16 bits.
constexpr std::uint16_t TypeNumber(std::uint16_t recordForm) {
    return std::uint16_t(((recordForm << 4) & 0xFFF0u) | (recordForm >> 12));
}

// The table with the game's type numbers, in row order.
const ItemTypeTable& RawItemTypeTable();

// The row of a type given as its game type number ("353") or its name in any case
// ("potion: mana"); nothing when the table does not hold it.
std::optional<std::size_t> FindItemType(std::string_view numberOrName);

// Every code replaced by its record form.
ItemTypeTable EncodeTypeTable(const ItemTypeTable& raw);
GemTable BuildGemTable();  // rows 0-34, encoded

}  // namespace kestrune
