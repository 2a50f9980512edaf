#pragma once
// What the check of a file finds on its way: the stats layout and the item list's extent.
// Loading takes these over instead of computing them a second time.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "charfile/CharacterLayout.h"
#include "charfile/ReadCharacter.h"

namespace kestrune {

struct CheckedFile {
    layout::StatsLayout stats;
    unsigned topLevelCount = 0;       // the header's count (at most 255)
    std::uint32_t socketedCount = 0;  // socketed records, walked as the item list is walked
    std::size_t itemListEnd = 0;      // just past the last record
};

// CheckCharacterFile that also reports what it found when the file passes.
std::optional<Refusal> CheckCharacterFile(const std::vector<std::uint8_t>& image, CheckedFile& found);

}  // namespace kestrune
