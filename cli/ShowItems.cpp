// Describing the top-level records as the walk visits them.
#include "cli/ShowItems.h"

#include <optional>
#include <string>
#include <vector>

#include "editing/MainFields.h"
#include "inventory/Equipment.h"
#include "inventory/ItemList.h"
#include "inventory/ItemRecord.h"
#include "inventory/ItemViews.h"

namespace kestrune::cli {

namespace {

// Turns the item views that ItemViews builds from raw record bytes into two listings: a JSON array
// in the order of those views, and text gathered under group headings. Both treat a named record
// apart, giving none of its type, slot or durability. Nothing is kept between calls; the caller
// supplies the bytes and the record count, and for JSON also where the list lies in the file.
Json OrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

// An item has no durability when its maximum is 0 (potions, gems, rings): null, not [0, 0].
Json DurabilityJson(const Durability& durability) {
    // Only the maximum decides: 0 of 20 still gives [0, 20].
    if (durability.maximum == 0) return nullptr;
    return Json::array({durability.current, durability.maximum});
}

}  // namespace

Json ItemsJson(std::span<const std::uint8_t> records, std::size_t listOffset, unsigned topLevelCount) {
    Json list = Json::array();
    for (const ItemView& item : ItemViews(records, topLevelCount)) {
        const std::string_view group = NameOfGroup(item.group).key;
        Json& object = list.emplace_back(Json::object());
        // item.offset counts from the start of `records`, so the list's position and its header
        // are added to get an offset in the file.
        object["offset"] = listOffset + kItemListHeaderSize + item.offset;
        object["named"] = item.named;
        object["group"] = group.empty() ? Json() : Json(group);
        // Both branches write the same keys, so a reader of the JSON finds every key in each
        // object.
        if (item.named) {
            object["slot"] = nullptr;
            object["typeNumber"] = nullptr;
            object["typeName"] = nullptr;
            object["socketed"] = false;
            object["socketedCount"] = 0;
            object[kDurabilities.name] = nullptr;
            object["gems"] = Json::array();
        } else {
            object["slot"] = item.slot;
            object["typeNumber"] = item.typeNumber;
            object["typeName"] = OrNull(item.typeName);
            object["socketed"] = item.socketed;
            object["socketedCount"] = item.gems.size();
            object[kDurabilities.name] = DurabilityJson(item.durability);
            object["gems"] = item.gems;
        }
    }
    return list;
}

void PrintItemsReadable(std::ostream& out, std::span<const std::uint8_t> records, unsigned topLevelCount) {
    const std::vector<ItemView> items = ItemViews(records, topLevelCount);
    // One pass over the items per group puts the output in table order, whatever order the records
    // have. A group without items prints no heading.
    for (const ItemGroupName& g : kItemGroupNames) {
        bool first = true;
        for (const ItemView& item : items) {
            if (item.group != g.group) continue;
            if (first) out << "  " << g.title << ":\n";
            first = false;
            out << "    ";
            if (item.named) {
                out << "named record\n";
                continue;
            }
            if (item.group == ItemGroup::Equipped) {
                // A slot without a durability row yields an index outside the table, so the bound
                // is checked before the label is read and the slot number is shown instead.
                const std::size_t row = DurabilityRowOf(item.slot);
                out << (row < kDurabilityRowCount ? std::string(kDurabilityRows[row].label)
                                                  : "slot " + std::to_string(item.slot))
                    << ": ";
            }
            out << DescribedType(item.typeNumber);
            if (item.group == ItemGroup::Equipped)
                out << ", durability " << +item.durability.current << '/' << +item.durability.maximum;
            if (item.socketed) {
                out << ", socketed";
                // Two gems give ", socketed: A, B"; with none the text ends at ", socketed".
                for (std::size_t i = 0; i < item.gems.size(); ++i) out << (i ? ", " : ": ") << DescribedType(item.gems[i]);
            }
            out << '\n';
        }
    }
}

}  // namespace kestrune::cli
