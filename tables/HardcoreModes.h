#pragma once
// The status byte and the hardcore list: entry e of the list stands for status e x 4 (bit 2
// hardcore, bit 3 has died).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrune {

// The entries of the hardcore list, in the order of their statuses.
inline constexpr std::array<std::string_view, 4> kHardcoreModeNames = {
    "Non-Hardcore, never died", "Living Hardcore", "Non-Hardcore, has died", "Dead Hardcore"};
inline constexpr int kHardcoreModeCount = int(kHardcoreModeNames.size());

inline constexpr std::uint8_t kStatusPerEntry = 4;

// The status of entry `entry` (0..3).
constexpr std::uint8_t HardcoreModeStatus(int entry) { return std::uint8_t(entry * kStatusPerEntry); }

inline constexpr std::uint8_t kNeverDiedStatus = HardcoreModeStatus(0);
inline constexpr std::uint8_t kLivingHardcoreStatus = HardcoreModeStatus(1);
inline constexpr std::uint8_t kHasDiedStatus = HardcoreModeStatus(2);
inline constexpr std::uint8_t kDeadHardcoreStatus = HardcoreModeStatus(3);  // no current life stored

// The entry of the hardcore list for a status byte: bits 2-3.
constexpr int HardcoreEntry(std::uint8_t status) { return (status / kStatusPerEntry) % kHardcoreModeCount; }

// The entry that loading selects: status / 4, or -1 (none) when that is no entry.
constexpr int LoadedHardcoreEntry(std::uint8_t status) {
    const int entry = status / kStatusPerEntry;
    return entry < kHardcoreModeCount ? entry : -1;
}

// The entry whose status is exactly `status`, if any.
constexpr std::optional<int> HardcoreModeOf(int status) {
    for (int entry = 0; entry < kHardcoreModeCount; ++entry)
        if (HardcoreModeStatus(entry) == status) return entry;
    return std::nullopt;
}

}  // namespace kestrune
