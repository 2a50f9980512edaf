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
// `topLevelCount` of them (only its low 8 bits count: at most 255). Calls `visit` with each
// top-level record's byte offset within `records`; a named record steps 27 bytes, any other
// 27 x (1 + SocketedRecordCount). Stops before any record that would not lie wholly inside
// `records`, together with its socketed records; returns false when it had to stop early.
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

// Sets topLevelCount to the low 8 bits of m_itemCount and returns that plus m_socketedCount.
// With a buffer, fills it with that many records from 4 bytes after m_itemList: the vector
// is resized to that many records, and bytes the image does not hold (a damaged list) are
// left zero, so nothing is read outside the image.
std::uint32_t CopyItemsOut(const CharacterState& state, std::vector<std::uint8_t>* buffer,
                           std::uint8_t& topLevelCount);

// Takes the records back after `removed` socketed records were dropped from them: lowers
// m_socketedCount by `removed` (never below 0), copies (low 8 bits of m_itemCount +
// m_socketedCount) records to 4 bytes after m_itemList (no more than the buffer holds and
// the image has room for) and shortens m_fileLength by 27 x removed. The header stays.
void CopyItemsIn(CharacterState& state, std::span<const std::uint8_t> buffer, std::uint32_t removed);

}  // namespace kestrune
