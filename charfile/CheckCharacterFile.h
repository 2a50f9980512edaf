#pragma once
// The tests a file must pass before anything is taken from it, and what they find on their
// way: the stats layout and the item list's extent. Reading takes these over instead of
// computing them a second time.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charfile/CharacterLayout.h"

namespace kestrune {

// Why a file cannot be edited safely; one clear sentence for the user.
struct Refusal {
    std::string message;
};

// The largest file the editor takes.
inline constexpr std::size_t kMaxFileSize = 8u * 1024u * 1024u;

struct CheckedFile {
    layout::StatsLayout stats;
    unsigned topLevelCount = 0;       // the header's count (at most 255)
    std::uint32_t socketedCount = 0;  // socketed records, walked as the item list is walked
    std::size_t itemListEnd = 0;      // just past the last record
};

// Checks a file image before anything is read from it.
std::optional<Refusal> CheckCharacterFile(const std::vector<std::uint8_t>& image);

// The same, and reports what it found when the file passes.
std::optional<Refusal> CheckCharacterFile(const std::vector<std::uint8_t>& image, CheckedFile& found);

}  // namespace kestrune
