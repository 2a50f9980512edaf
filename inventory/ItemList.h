#pragma once
// The item list: a 4-byte header (magic, 16-bit top-level count) and the records, every
// top-level record followed by its socketed records.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace kestrune {

struct CharacterState;

inline constexpr std::size_t kItemListHeaderSize = 4;

// Walks the top-level records of `records` (the bytes after the header), at most
// `topLevelCount` of them. Calls `visit` with each top-level record's byte offset within
// `records`. Stops before any record that would not lie wholly inside `records`;
// returns false when it had to stop early.
bool WalkTopLevelRecords(std::span<const std::uint8_t> records, unsigned topLevelCount,
                         const std::function<void(std::size_t offset)>& visit);

// The sum of SocketedRecordCount over the top-level records.
std::uint32_t CountSocketedRecords(std::span<const std::uint8_t> records, unsigned topLevelCount);

// Records by group, as the inventory dialog counts them.
struct GroupCounts {
    unsigned equipped = 0, backpack = 0, belt = 0, stash = 0, cube = 0, total = 0;
};
GroupCounts CountGroups(std::span<const std::uint8_t> records, unsigned topLevelCount);

// Sets topLevelCount to the low 8 bits of m_itemCount and returns that plus m_socketedCount.
// With a buffer, fills it with that many records from 4 bytes after m_itemList.
std::uint32_t CopyItemsOut(const CharacterState& state, std::vector<std::uint8_t>* buffer,
                           std::uint8_t& topLevelCount);

// Takes the records back after `removed` socketed records were dropped from them.
void CopyItemsIn(CharacterState& state, std::span<const std::uint8_t> buffer, std::uint32_t removed);

}  // namespace kestrune
