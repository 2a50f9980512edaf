// Describing the top-level records as the walk visits them.
#include "inventory/ItemViews.h"

#include "inventory/Equipment.h"
#include "inventory/ItemList.h"
#include "inventory/TypeConversion.h"
#include "tables/ItemTypeTable.h"

namespace kestrune {

namespace {

// The first entry with this code wins; a number the table lacks gives nullopt, which DescribedType
// turns into a fallback text.
std::optional<std::string> TypeName(std::uint16_t typeNumber) {
    for (const ItemType& type : RawItemTypeTable())
        if (type.code == typeNumber) return std::string(type.name);
    return std::nullopt;
}

}  // namespace

std::vector<ItemPlace> ItemPlaces(std::span<const std::uint8_t> records, unsigned topLevelCount) {
    std::vector<ItemPlace> places;
    WalkTopLevelRecords(records, topLevelCount, [&](std::size_t offset) {
        const RecordView record(records.data() + offset, kItemRecordSize);
        ItemPlace place;
        place.offset = offset;
        place.named = IsNamedRecord(record);
        place.group = Classify(record).group;
        // A named record holds name bytes instead of item fields, so its slot stays 0.
        if (!place.named) place.slot = EquippedSlotOf(record);
        // A record's size is known only once the next one is visited: offsets 0 and 81 give the
        // first 81 bytes, itself and two socketed records.
        if (!places.empty()) places.back().size = offset - places.back().offset;
        places.push_back(place);
    });
    // No visit follows the last record, so it takes all remaining bytes.
    if (!places.empty()) places.back().size = records.size() - places.back().offset;
    return places;
}

std::vector<ItemView> ItemViews(std::span<const std::uint8_t> records, unsigned topLevelCount) {
    std::vector<ItemView> items;
    for (const ItemPlace& place : ItemPlaces(records, topLevelCount)) {
        const RecordView record(records.data() + place.offset, kItemRecordSize);
        ItemView item;
        static_cast<ItemPlace&>(item) = place;
        if (!item.named) {
            item.typeNumber = TypeNumber(TopLevelForm(record));
            item.typeName = TypeName(item.typeNumber);
            item.socketed = IsSocketed(record);
            item.durability = ReadDurability(record);
            // Socketed records lie directly behind their item, so g starts at 1: at offset 54, g =
            // 2 reads from 108. The three count bits allow at most 7.
            for (std::size_t g = 1; g <= SocketedRecordCount(record); ++g) {
                const RecordView gem(records.data() + place.offset + g * kItemRecordSize, kItemRecordSize);
                // The adjustment must come off before the lookup: word 0x0190 is form 0x0110.
                item.gems.push_back(TypeNumber(std::uint16_t(TypeWord(gem) - kBeltOrSocketedAdjustment)));
            }
        }
        items.push_back(std::move(item));
    }
    return items;
}

const ItemGroupName& NameOfGroup(ItemGroup group) {
    for (const ItemGroupName& name : kItemGroupNames)
        if (name.group == group) return name;
    // Reached only for a value outside the table; the last entry must therefore stay the "No
    // group" one.
    return kItemGroupNames.back();
}

std::string DescribedType(std::uint16_t typeNumber) {
    const auto name = TypeName(typeNumber);
    return name ? *name : "type " + std::to_string(typeNumber);
}

}  // namespace kestrune
