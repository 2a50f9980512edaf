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

// Type names are plain ASCII.
std::string Quoted(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "null"; }

}  // namespace

// item.offset counts from the first byte of `records`, so the list's place in the file and its
// header size are added: a record at offset 0 is reported at listOffset + kItemListHeaderSize.
void PrintItemsJson(std::ostream& out, std::span<const std::uint8_t> records, std::size_t listOffset,
                    unsigned topLevelCount) {
    out << '[';
    // Empty before the first object and ", " from then on, so no comma trails and a list without
    // items prints as [].
    const char* separator = "";
    for (const ItemView& item : ItemViews(records, topLevelCount)) {
        const std::string_view group = NameOfGroup(item.group).key;
        out << separator << "{\"offset\": " << listOffset + kItemListHeaderSize + item.offset
            << ", \"named\": " << (item.named ? "true" : "false")
            << ", \"group\": " << (group.empty() ? std::string("null") : "\"" + std::string(group) + "\"");
        // A named record carries the same keys as the other branch, with null, false, 0 or an
        // empty array, so a reader of the JSON can count on one shape.
        if (item.named) {
            out << ", \"slot\": null, \"typeNumber\": null, \"typeName\": null, \"socketed\": false"
                   ", \"socketedCount\": 0, \"" << kDurabilities.name << "\": null, \"gems\": []}";
        } else {
            // The unary plus promotes a byte-sized value to int; without it the stream would write
            // a character instead of a number.
            out << ", \"slot\": " << +item.slot << ", \"typeNumber\": " << item.typeNumber
                << ", \"typeName\": " << Quoted(item.typeName) << ", \"socketed\": " << (item.socketed ? "true" : "false")
                << ", \"socketedCount\": " << item.gems.size() << ", \"" << kDurabilities.name << "\": [" << +item.durability.current
                << ", " << +item.durability.maximum << "], \"gems\": [";
            for (std::size_t g = 0; g < item.gems.size(); ++g) out << (g ? ", " : "") << item.gems[g];
            out << "]}";
        }
        separator = ", ";
    }
    out << ']';
}

// The records are walked once, then the result is scanned again for each group. Groups therefore
// appear in the order of kItemGroupNames and items within a group in the order of the walk.
void PrintItemsReadable(std::ostream& out, std::span<const std::uint8_t> records, unsigned topLevelCount) {
    const std::vector<ItemView> items = ItemViews(records, topLevelCount);
    for (const ItemGroupName& g : kItemGroupNames) {
        bool first = true;
        for (const ItemView& item : items) {
            if (item.group != g.group) continue;
            // The title waits for the group's first item, so a group that holds nothing prints
            // nothing.
            if (first) out << "  " << g.title << ":\n";
            first = false;
            out << "    ";
            if (item.named) {
                out << "named record\n";
                continue;
            }
            if (item.group == ItemGroup::Equipped) {
                // A row at or past kDurabilityRowCount means that the slot has no label; its
                // number is printed instead.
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
                // ": " goes before the first gem and ", " before the others; a socketed item with
                // no gems ends at ", socketed".
                for (std::size_t i = 0; i < item.gems.size(); ++i) out << (i ? ", " : ": ") << DescribedType(item.gems[i]);
            }
            out << '\n';
        }
    }
}

}  // namespace kestrune::cli
