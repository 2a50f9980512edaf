// What a walk of the whole item list finds: the check of a file and the socketed count use it.
#include "inventory/ItemWalk.h"

namespace kestrune {

ItemListExtent MeasureItemList(std::span<const std::uint8_t> records, unsigned topLevelCount) {
    // Counted in locals: stores into the result could alias the records, so the compiler
    // would write them back on every step.
    unsigned topLevel = 0;
    std::uint32_t socketed = 0;
    TopLevelRecordIterator walk(records, topLevelCount);
    for (; walk != std::default_sentinel; walk.AdvanceAsFound()) {
        ++topLevel;
        socketed += std::uint32_t(walk.socketedCount());
    }
    return {topLevel, socketed, walk.offset(), walk.complete()};
}

}  // namespace kestrune
