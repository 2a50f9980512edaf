// What a walk of the whole item list finds: the check of a file and the socketed count use it.
#include "inventory/ItemWalk.h"

namespace kestrune {

ItemListExtent MeasureItemList(std::span<const std::uint8_t> records, unsigned topLevelCount) {
    // The walk of TopLevelRecordIterator (the same step, the same stop), written as a plain
    // loop over locals: every load runs it, and the iterator's members cost a fifth of a load
    // of the typical character. Stores into the result could alias the records, so the
    // compiler would write them back on every step.
    unsigned topLevel = 0;
    std::uint32_t socketed = 0;
    std::size_t offset = 0;
    const std::size_t size = records.size();
    for (unsigned left = TopLevelCountOf(topLevelCount); left > 0; --left) {
        if (size - offset < kItemRecordSize) return {topLevel, socketed, offset, false};
        const std::size_t behind = SocketedRecordsBehind(records.subspan(offset).first<kItemRecordSize>());
        const std::size_t step = kItemRecordSize * (1 + behind);
        if (size - offset < step) return {topLevel, socketed, offset, false};
        ++topLevel;
        socketed += std::uint32_t(behind);
        offset += step;
    }
    return {topLevel, socketed, offset, true};
}

}  // namespace kestrune
