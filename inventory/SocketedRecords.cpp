// Unsocketing and gem conversion on the records of one equipped item.
#include "inventory/SocketedRecords.h"

#include "inventory/ItemList.h"
#include "inventory/ItemRecord.h"

namespace kestrune {

std::optional<std::size_t> EquippedRecordAt(std::span<const std::uint8_t> records, unsigned topLevelCount,
                                            std::uint8_t slot) {
    std::optional<std::size_t> found;
    WalkTopLevelRecords(records, topLevelCount, [&](std::size_t offset) {
        const RecordView record(records.data() + offset, kItemRecordSize);
        // The callback cannot end the walk, so the test of found keeps the first match when a
        // later record claims the same slot. Leaving out named records here also lets the callers
        // below read a socket count from the record without testing for a name themselves.
        if (!found && !IsNamedRecord(record) && StorageNibble(record) == kStorageWorn &&
            EquippedSlotOf(record) == slot)
            found = offset;
    });
    return found;
}

std::uint32_t RemoveSocketedRecords(std::vector<std::uint8_t>& records, unsigned topLevelCount,
                                    std::uint8_t slot) {
    const auto at = EquippedRecordAt(records, topLevelCount, slot);
    if (!at) return 0;
    const RecordRef record(records.data() + *at, kItemRecordSize);
    // Read before MarkUnsocketed clears the bits that hold the count; read afterwards, the
    // socketed records would stay behind and be walked as top-level ones.
    const std::uint32_t k = SocketedRecordCount(record);
    MarkUnsocketed(record);
    // The walk visited the item only because its socketed records lie inside the buffer.
    const auto first = records.begin() + std::ptrdiff_t(*at + kItemRecordSize);
    // An item at offset 54 with k = 2 loses bytes 81 to 134, and the record that began at 135 then
    // begins at 81. With k = 0 the range is empty and nothing moves.
    records.erase(first, first + std::ptrdiff_t(k * kItemRecordSize));
    return k;
}

std::vector<std::uint16_t> SocketedGemForms(std::span<const std::uint8_t> records, unsigned topLevelCount,
                                            std::uint8_t slot) {
    std::vector<std::uint16_t> forms;
    const auto at = EquippedRecordAt(records, topLevelCount, slot);
    if (!at) return forms;
    const std::size_t k = SocketedRecordCount(RecordView(records.data() + *at, kItemRecordSize));
    // Counts from 1 because step 0 is the item itself: for an item at offset 54 the first gem lies
    // at 81.
    for (std::size_t g = 1; g <= k; ++g) {
        const RecordView gem(records.data() + *at + g * kItemRecordSize, kItemRecordSize);
        forms.push_back(std::uint16_t(TypeWord(gem) - kBeltOrSocketedAdjustment));
    }
    return forms;
}

unsigned ConvertSocketedGems(std::span<std::uint8_t> records, unsigned topLevelCount, std::uint8_t slot,
                             std::uint16_t from, std::uint16_t to, unsigned count) {
    const auto at = EquippedRecordAt(records, topLevelCount, slot);
    if (!at) return 0;
    const std::size_t k = SocketedRecordCount(RecordView(records.data() + *at, kItemRecordSize));
    unsigned changed = 0;
    for (std::size_t g = 1; g <= k && changed < count; ++g) {
        const RecordRef gem(records.data() + *at + g * kItemRecordSize, kItemRecordSize);
        // The sum is cut to 16 bits, matching the 16-bit difference in SocketedGemForms, so a form
        // read there finds its gem again here. A gem that does not match is passed over without
        // using up count.
        if (TypeWord(gem) != std::uint16_t(from + kBeltOrSocketedAdjustment)) continue;
        SetTypeWord(gem, std::uint16_t(to + kBeltOrSocketedAdjustment));
        ++changed;
    }
    return changed;
}

}  // namespace kestrune
