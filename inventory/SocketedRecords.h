#pragma once
// The socketed records of the items equipped at Head, Left Hand and Right Hand: finding the
// item, removing its socketed records for good, reading and converting its gems.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kestrune {

// The offset of the first non-named top-level record with storage nibble 15 and this
// equipped slot, or nothing.
std::optional<std::size_t> EquippedRecordAt(std::span<const std::uint8_t> records, unsigned topLevelCount,
                                            std::uint8_t slot);

// Unsockets the item at `slot`: clears its socketed flag and bits 4-7 of byte 6 and takes its
// k socketed records out of `records`, so the next top-level record follows it directly.
// Returns k (0 when no item is equipped there). The top-level count does not change.
std::uint32_t RemoveSocketedRecords(std::vector<std::uint8_t>& records, unsigned topLevelCount,
                                    std::uint8_t slot);

// The record forms of the item's socketed gems in socket order: each type word less 0x80.
std::vector<std::uint16_t> SocketedGemForms(std::span<const std::uint8_t> records, unsigned topLevelCount,
                                            std::uint8_t slot);

// Gives the first `count` socketed records of the item whose form is `from` the form `to`
// (the socket's 0x80 stays); returns how many changed.
unsigned ConvertSocketedGems(std::span<std::uint8_t> records, unsigned topLevelCount, std::uint8_t slot,
                             std::uint16_t from, std::uint16_t to, unsigned count);

}  // namespace kestrune
