#pragma once
// Item records built byte by byte for the tests of the walk and of the item-list state.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "inventory/ItemRecord.h"

namespace kestrune::testing {

using Bytes = std::vector<std::uint8_t>;

struct ItemFields {
    std::uint8_t storage = 0;  // byte 25 bits 4-7
    std::uint8_t slot = 0;     // byte 6 bits 0-3
    bool socketed = false;     // byte 3 bit 3
    std::uint8_t sockets = 0;  // byte 6 bits 5-7
    std::uint8_t tag = 0;      // byte 20, to tell records apart
};

// Appends one item record with the given fields.
inline void AddItem(Bytes& list, const ItemFields& s) {
    std::array<std::uint8_t, kItemRecordSize> r = {};
    r[0] = 0x11;
    r[3] = s.socketed ? 0x08 : 0x00;
    r[6] = std::uint8_t((s.slot & 0x0F) | (s.sockets << 5));
    r[20] = s.tag;
    r[25] = std::uint8_t(s.storage << 4);
    list.insert(list.end(), r.begin(), r.end());
}

// Appends a named record grouped by the nibble of byte 10.
inline void AddNamed(Bytes& list, std::uint8_t groupNibble, std::uint8_t storage = 0) {
    const std::size_t at = list.size();
    AddItem(list, {.storage = storage});
    const std::uint8_t signature[8] = {0x4A, 0x4D, 0x10, 0x00, 0x01, 0x00, 0x60, 0x27};
    std::copy(std::begin(signature), std::end(signature), list.begin() + std::ptrdiff_t(at));
    list[at + 10] = std::uint8_t(groupNibble << 4);
}

// A socketed record: Belt-like storage bits, so a walk that looked at it would count it.
inline void AddSocketedRecord(Bytes& list) { AddItem(list, {.storage = 0, .tag = 0xEE}); }

}  // namespace kestrune::testing
