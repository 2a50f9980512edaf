#pragma once
// The items of kestrune-cli show: one JSON object per top-level record, and the readable
// list by group.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>

#include "cli/JsonOutput.h"

namespace kestrune::cli {

// `records` are the bytes after the list header, which lies at `listOffset` in the file.
Json ItemsJson(std::span<const std::uint8_t> records, std::size_t listOffset, unsigned topLevelCount);
void PrintItemsReadable(std::ostream& out, std::span<const std::uint8_t> records, unsigned topLevelCount);

}  // namespace kestrune::cli
