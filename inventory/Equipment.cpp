// Scanning the equipped items and writing their rows and socket flags back.
#include "inventory/Equipment.h"

namespace kestrune {

namespace {

RecordView At(std::span<const std::uint8_t> records, std::size_t offset) {
    return RecordView(records.data() + offset, kItemRecordSize);
}

}  // namespace

std::size_t DurabilityRowOf(std::uint8_t slot) {
    for (std::size_t row = 0; row < kDurabilityRowCount; ++row)
        if (kDurabilityRows[row].slot == slot) return row;
    return kDurabilityRowCount;
}

EquipmentScan ScanItems(std::span<const std::uint8_t> records, unsigned topLevelCount) {
    EquipmentScan scan;
    scan.counts = CountGroups(records, topLevelCount);
    scan.counts.total = topLevelCount & 0xFFu;
    WalkTopLevelRecords(records, topLevelCount, [&](std::size_t offset) {
        const RecordView record = At(records, offset);
        const Classification where = Classify(record);
        if (where.group != ItemGroup::Equipped || IsNamedRecord(record)) return;
        if (where.slot < kSlotEntries)
            scan.slotEntries[where.slot] = {true, FlagsByte(record), SocketedRecordCount(record)};
        const std::size_t row = DurabilityRowOf(where.slot);
        if (row < kDurabilityRowCount) {
            scan.rowPresent[row] = true;
            scan.rows[row] = ReadDurability(record);
        }
    });
    return scan;
}

void CommitEquipment(std::span<std::uint8_t> records, unsigned topLevelCount, const EquipmentChoice& choice) {
    WalkTopLevelRecords(records, topLevelCount, [&](std::size_t offset) {
        const RecordRef record(records.data() + offset, kItemRecordSize);
        if (IsNamedRecord(record) || StorageNibble(record) != kStorageWorn) return;
        const std::uint8_t slot = EquippedSlotOf(record);
        if (const std::size_t row = DurabilityRowOf(slot); row < kDurabilityRowCount)
            WriteDurability(record, choice.rows[row].current, choice.rows[row].maximum);
        for (std::size_t p = 0; p < kSocketPositionCount; ++p) {
            if (kSocketSlots[p] != slot) continue;
            if (choice.socketed[p] == 1)
                MarkSocketed(record);
            // A record that still has socketed records keeps its flag: it is not the one the
            // dialog showed (a second item at the slot; unsocketing removes the records of the
            // one it shows first), and clearing it would turn its gems into loose items.
            else if (choice.socketed[p] == 0 && SocketedRecordCount(record) == 0)
                MarkUnsocketed(record);
        }
    });
}

}  // namespace kestrune
