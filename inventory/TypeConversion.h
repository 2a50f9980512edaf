#pragma once
// Counting the top-level records by type and converting them from one type to another within
// one storage group, with the Belt's restrictions. Types are compared and written in record
// form; a Belt record's type word carries 0x80 on top, and keeps it.
#include <cstdint>
#include <span>
#include <vector>

#include "tables/ItemTypeTable.h"

namespace kestrune {

// The record form a top-level record holds: its type word, less 0x80 for a Belt record
// (storage nibble 15, equipped slot 0). 16-bit arithmetic.
std::uint16_t TopLevelForm(std::span<const std::uint8_t, 27> record);

// How many of `forms` match each row of `table` (by its code, the record form).
std::vector<unsigned> CountForms(std::span<const std::uint16_t> forms, std::span<const ItemType> table);

// The TopLevelForm of every non-named top-level record, in walk order (socketed records are
// never looked at).
std::vector<std::uint16_t> TopLevelForms(std::span<const std::uint8_t> records, unsigned topLevelCount);

// Converts the non-named top-level records of storage nibble `group` whose TopLevelForm is
// `from` to `to`, in walk order, while `remaining` is above 0; lowers `remaining` by one for
// each. The Belt's 0x80 stays. Returns how many were converted.
std::uint16_t ConvertInGroup(std::span<std::uint8_t> records, unsigned topLevelCount, std::uint8_t group,
                             std::uint16_t from, std::uint16_t to, std::int32_t& remaining);

// Targets the Belt cannot hold, in the order they are checked.
enum class BeltRefusal { None, Gem, LifePotion, ManaElixir, GasPotion };
BeltRefusal BeltRefusalFor(std::uint16_t typeNumber);

}  // namespace kestrune
