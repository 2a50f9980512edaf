// The records of the loaded image and their hand-over to the inventory dialog.
#include "charfile/ItemListState.h"

#include <algorithm>
#include <cstring>

#include "inventory/ItemList.h"
#include "inventory/ItemRecord.h"

namespace kestrune {

std::size_t FirstRecordPos(const CharacterState& state) { return state.m_itemList + kItemListHeaderSize; }

std::uint64_t CountedRecordBytes(const CharacterState& state) {
    // At most (255 + 2^32 - 1) x 27 bytes: no overflow in 64 bits.
    return (std::uint64_t(state.topLevelCount()) + state.m_socketedCount) * kItemRecordSize;
}

namespace {

// Where the records lie in the image and how many of their bytes it holds (none outside it).
struct HeldRecords {
    std::size_t first = 0;
    std::size_t length = 0;
};

HeldRecords RecordsInImage(const CharacterState& state) {
    const std::size_t size = state.m_fileImage.size();
    if (state.m_itemList >= size || size - state.m_itemList <= kItemListHeaderSize) return {};
    const std::size_t first = FirstRecordPos(state);
    return {first, std::size_t(std::min<std::uint64_t>(CountedRecordBytes(state), size - first))};
}

}  // namespace

std::span<const std::uint8_t> ItemRecordBytes(const CharacterState& state) {
    const HeldRecords held = RecordsInImage(state);
    return std::span<const std::uint8_t>(state.m_fileImage).subspan(held.first, held.length);
}

std::span<std::uint8_t> ItemRecordBytes(CharacterState& state) {
    const HeldRecords held = RecordsInImage(state);
    return std::span<std::uint8_t>(state.m_fileImage).subspan(held.first, held.length);
}

std::uint32_t CopyItemsOut(const CharacterState& state, std::vector<std::uint8_t>* buffer,
                           std::uint8_t& topLevelCount) {
    topLevelCount = std::uint8_t(state.topLevelCount());
    const std::uint32_t total = topLevelCount + state.m_socketedCount;
    if (buffer) {
        // The buffer always holds `total` records; bytes the image does not have stay zero.
        buffer->assign(std::size_t(total) * kItemRecordSize, 0);
        const std::span<const std::uint8_t> records = ItemRecordBytes(state);
        std::copy_n(records.begin(), std::min(records.size(), buffer->size()), buffer->begin());
    }
    return total;
}

void CopyItemsIn(CharacterState& state, std::span<const std::uint8_t> buffer, std::uint32_t removed) {
    // More removed records than the list holds cannot happen; never let the counts wrap.
    removed = std::min(removed, state.m_socketedCount);
    state.m_socketedCount -= removed;
    const std::span<std::uint8_t> records = ItemRecordBytes(state);
    std::copy_n(buffer.begin(), std::min(records.size(), buffer.size()), records.begin());
    const std::size_t shorter = std::size_t(removed) * kItemRecordSize;
    state.m_fileLength = state.m_fileLength > shorter ? state.m_fileLength - shorter : 0;
}

}  // namespace kestrune
