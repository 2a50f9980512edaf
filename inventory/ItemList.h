#pragma once
// The item list: a 4-byte header (magic, 16-bit top-level count) and the records, every
// top-level record followed by its socketed records; what is counted over it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "inventory/ItemWalk.h"

namespace kestrune {

inline constexpr std::size_t kItemListHeaderSize = 4;
inline constexpr std::size_t kItemCountOffset = 2;  // the top-level count, within the header

// The walk (ItemWalk.h) for callers that need only the offsets: calls `visit` with each
// top-level record's byte offset within `records` (the bytes after the header); returns false
// when the walk had to stop before the header count was reached.
bool WalkTopLevelRecords(std::span<const std::uint8_t> records, unsigned topLevelCount,
                         const std::function<void(std::size_t offset)>& visit);

// The sum of SocketedRecordCount over the top-level records.
std::uint32_t CountSocketedRecords(std::span<const std::uint8_t> records, unsigned topLevelCount);

// Records by group, as the inventory dialog counts them; total is the number of top-level
// records walked (records of no group count in the total only).
struct GroupCounts {
    unsigned equipped = 0, backpack = 0, belt = 0, stash = 0, cube = 0, total = 0;
};
GroupCounts CountGroups(std::span<const std::uint8_t> records, unsigned topLevelCount);

}  // namespace kestrune
