// The walk over the item list and the hand-over of its records to the inventory dialog.
#include "inventory/ItemList.h"

#include <algorithm>
#include <cstring>

#include "charfile/CharacterState.h"
#include "inventory/ItemRecord.h"

namespace kestrune {

namespace {

// Walks use only the low 8 bits of the header's count: at most 255 top-level records.
constexpr unsigned kTopLevelMask = 0xFF;

RecordView RecordAt(std::span<const std::uint8_t> records, std::size_t offset) {
    return RecordView(records.data() + offset, kItemRecordSize);
}

// The bytes of the list records inside the image, as far as the image really holds them.
std::size_t RecordBytesAvailable(const CharacterState& state) {
    const std::size_t first = state.m_itemList + kItemListHeaderSize;
    return first < state.m_fileImage.size() ? state.m_fileImage.size() - first : 0;
}

}  // namespace

bool WalkTopLevelRecords(std::span<const std::uint8_t> records, unsigned topLevelCount,
                         const std::function<void(std::size_t offset)>& visit) {
    const unsigned count = topLevelCount & kTopLevelMask;
    std::size_t offset = 0;
    for (unsigned i = 0; i < count; ++i) {
        if (records.size() - offset < kItemRecordSize) return false;
        const RecordView record = RecordAt(records, offset);
        // A named record is always a single record; its byte 6 holds no socket count.
        const std::size_t step =
            kItemRecordSize * (IsNamedRecord(record) ? 1 : 1 + std::size_t(SocketedRecordCount(record)));
        // A record whose socketed records run past the end is not visited either.
        if (records.size() - offset < step) return false;
        visit(offset);
        offset += step;
    }
    return true;
}

std::uint32_t CountSocketedRecords(std::span<const std::uint8_t> records, unsigned topLevelCount) {
    std::uint32_t socketed = 0;
    WalkTopLevelRecords(records, topLevelCount, [&](std::size_t offset) {
        socketed += SocketedRecordCount(RecordAt(records, offset));
    });
    return socketed;
}

GroupCounts CountGroups(std::span<const std::uint8_t> records, unsigned topLevelCount) {
    GroupCounts counts;
    WalkTopLevelRecords(records, topLevelCount, [&](std::size_t offset) {
        ++counts.total;
        switch (Classify(RecordAt(records, offset)).group) {
            case ItemGroup::Backpack: ++counts.backpack; break;
            case ItemGroup::Cube: ++counts.cube; break;
            case ItemGroup::Stash: ++counts.stash; break;
            case ItemGroup::Belt: ++counts.belt; break;
            case ItemGroup::Equipped: ++counts.equipped; break;
            case ItemGroup::None: break;  // counted in the total only
        }
    });
    return counts;
}

std::uint32_t CopyItemsOut(const CharacterState& state, std::vector<std::uint8_t>* buffer,
                           std::uint8_t& topLevelCount) {
    topLevelCount = std::uint8_t(state.m_itemCount & kTopLevelMask);
    const std::uint32_t total = topLevelCount + state.m_socketedCount;
    if (buffer) {
        // The buffer always holds `total` records; bytes the image does not have stay zero.
        const std::size_t wanted = std::size_t(total) * kItemRecordSize;
        buffer->assign(wanted, 0);
        const std::size_t n = std::min(wanted, RecordBytesAvailable(state));
        if (n > 0)
            std::memcpy(buffer->data(), state.m_fileImage.data() + state.m_itemList + kItemListHeaderSize, n);
    }
    return total;
}

void CopyItemsIn(CharacterState& state, std::span<const std::uint8_t> buffer, std::uint32_t removed) {
    // More removed records than the list holds cannot happen; never let the counts wrap.
    removed = std::min(removed, state.m_socketedCount);
    state.m_socketedCount -= removed;
    const std::size_t records = (state.m_itemCount & kTopLevelMask) + std::size_t(state.m_socketedCount);
    const std::size_t n = std::min({records * kItemRecordSize, buffer.size(), RecordBytesAvailable(state)});
    if (n > 0)
        std::memcpy(state.m_fileImage.data() + state.m_itemList + kItemListHeaderSize, buffer.data(), n);
    const std::size_t shorter = std::size_t(removed) * kItemRecordSize;
    state.m_fileLength = state.m_fileLength > shorter ? state.m_fileLength - shorter : 0;
}

}  // namespace kestrune
