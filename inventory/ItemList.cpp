// What is counted over the item list, on the one walk.
#include "inventory/ItemList.h"

#include "inventory/ItemRecord.h"

namespace kestrune {

bool WalkTopLevelRecords(std::span<const std::uint8_t> records, unsigned topLevelCount,
                         const std::function<void(std::size_t offset)>& visit) {
    // The iterator decides where the next top-level record starts, so visit sees offsets in list
    // order and never those of socketed records.
    TopLevelRecordIterator walk(records, topLevelCount);
    for (; walk != std::default_sentinel; ++walk) visit((*walk).offset);
    // The loop ends the same way whether the count was reached or the walk stopped early; this
    // result is the only sign of the difference.
    return walk.complete();
}

std::uint32_t CountSocketedRecords(std::span<const std::uint8_t> records, unsigned topLevelCount) {
    return MeasureItemList(records, topLevelCount).socketed;
}

GroupCounts CountGroups(std::span<const std::uint8_t> records, unsigned topLevelCount) {
    GroupCounts counts;
    for (const TopLevelRecord item : TopLevelRecords(records, topLevelCount)) {
        // Counted before the record is classified, so total can exceed the sum of the five groups.
        // ScanItems replaces it with the low byte of the header count.
        ++counts.total;
        switch (Classify(item.record).group) {
            case ItemGroup::Backpack: ++counts.backpack; break;
            case ItemGroup::Cube: ++counts.cube; break;
            case ItemGroup::Stash: ++counts.stash; break;
            case ItemGroup::Belt: ++counts.belt; break;
            case ItemGroup::Equipped: ++counts.equipped; break;
            case ItemGroup::None: break;  // counted in the total only
        }
    }
    return counts;
}

}  // namespace kestrune
