// What a walk of the whole item list finds: the check of a file and the socketed count use it.
#include "inventory/ItemWalk.h"

namespace kestrune {

ItemListExtent MeasureItemList(std::span<const std::uint8_t> records, unsigned topLevelCount) {
    ItemListExtent extent;
    TopLevelRecordIterator walk(records, topLevelCount);
    for (; walk != std::default_sentinel; ++walk) {
        ++extent.topLevel;
        extent.socketed += std::uint32_t((*walk).socketedCount());
    }
    extent.end = walk.offset();
    extent.complete = walk.complete();
    return extent;
}

}  // namespace kestrune
