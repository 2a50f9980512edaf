#pragma once
// The item-list state of the working state (m_itemList, m_itemCount, m_socketedCount): where
// its records lie in the loaded image, and their hand-over to the inventory dialog and back.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "charfile/CharacterState.h"

namespace kestrune {

// Where the records begin in the image: just after the header at m_itemList.
std::size_t FirstRecordPos(const CharacterState& state);

// The bytes of the records the state counts (top-level and socketed, 27 each), which may
// be more than the image holds in a damaged state.
std::uint64_t CountedRecordBytes(const CharacterState& state);

// The records inside the image: from FirstRecordPos on, as many of the counted record bytes
// as the image really holds (none when the list lies outside it).
std::span<const std::uint8_t> ItemRecordBytes(const CharacterState& state);
std::span<std::uint8_t> ItemRecordBytes(CharacterState& state);

// Sets topLevelCount to state.topLevelCount() and returns that plus m_socketedCount. With a buffer,
// fills it with that many records from the records in the image: the vector is resized to
// that many records, and bytes the image does not hold (a damaged list) are left zero, so
// nothing is read outside the image.
std::uint32_t CopyItemsOut(const CharacterState& state, std::vector<std::uint8_t>* buffer,
                           std::uint8_t& topLevelCount);

// Takes the records back after `removed` socketed records were dropped from them: lowers
// m_socketedCount by `removed` (never below 0), copies (topLevelCount() + m_socketedCount)
// records over the records in the image (no more than the buffer holds and the image has room
// for) and shortens m_fileLength by 27 x removed. The header stays.
void CopyItemsIn(CharacterState& state, std::span<const std::uint8_t> buffer, std::uint32_t removed);

}  // namespace kestrune
