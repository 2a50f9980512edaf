// Describing the top-level records as the walk visits them.
#include "cli/ShowItems.h"

#include <optional>
#include <string>
#include <vector>

#include "inventory/Equipment.h"
#include "inventory/ItemList.h"
#include "inventory/ItemRecord.h"
#include "inventory/TypeConversion.h"

namespace kestrune::cli {

namespace {

struct ItemView {
    std::size_t offset = 0;
    bool named = false;
    ItemGroup group = ItemGroup::None;
    std::uint8_t slot = 0;
    std::uint16_t typeNumber = 0;
    std::optional<std::string> typeName;
    bool socketed = false;
    std::uint8_t socketedCount = 0;
    Durability durability;
    std::vector<std::uint16_t> gems;  // type numbers
};

std::optional<std::string> TypeName(std::uint16_t typeNumber) {
    for (const ItemType& type : RawItemTypeTable())
        if (type.code == typeNumber) return std::string(type.name);
    return std::nullopt;
}

std::vector<ItemView> Items(std::span<const std::uint8_t> records, unsigned topLevelCount) {
    std::vector<ItemView> items;
    WalkTopLevelRecords(records, topLevelCount, [&](std::size_t offset) {
        const RecordView record(records.data() + offset, kItemRecordSize);
        ItemView item;
        item.offset = offset;
        item.named = IsNamedRecord(record);
        item.group = Classify(record).group;
        if (!item.named) {
            item.slot = EquippedSlotOf(record);
            item.typeNumber = TypeNumber(TopLevelForm(record));
            item.typeName = TypeName(item.typeNumber);
            item.socketed = IsSocketed(record);
            item.socketedCount = SocketedRecordCount(record);
            item.durability = ReadDurability(record);
            for (std::size_t g = 1; g <= item.socketedCount; ++g) {
                const RecordView gem(records.data() + offset + g * kItemRecordSize, kItemRecordSize);
                item.gems.push_back(TypeNumber(std::uint16_t(TypeWord(gem) - kBeltOrSocketedAdjustment)));
            }
        }
        items.push_back(std::move(item));
    });
    return items;
}

const char* GroupKey(ItemGroup group) {
    switch (group) {
    case ItemGroup::Equipped: return "equipped";
    case ItemGroup::Backpack: return "backpack";
    case ItemGroup::Belt: return "belt";
    case ItemGroup::Stash: return "stash";
    case ItemGroup::Cube: return "cube";
    case ItemGroup::None: break;
    }
    return nullptr;
}

// Type names are plain ASCII.
std::string Quoted(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "null"; }

std::string Described(std::uint16_t typeNumber) {
    const auto name = TypeName(typeNumber);
    return name ? *name : "type " + std::to_string(typeNumber);
}

}  // namespace

void PrintItemsJson(std::ostream& out, std::span<const std::uint8_t> records, std::size_t listOffset,
                    unsigned topLevelCount) {
    out << '[';
    const char* separator = "";
    for (const ItemView& item : Items(records, topLevelCount)) {
        const char* group = GroupKey(item.group);
        out << separator << "{\"offset\": " << listOffset + kItemListHeaderSize + item.offset
            << ", \"named\": " << (item.named ? "true" : "false")
            << ", \"group\": " << (group ? "\"" + std::string(group) + "\"" : std::string("null"));
        if (item.named) {
            out << ", \"slot\": null, \"typeNumber\": null, \"typeName\": null, \"socketed\": false"
                   ", \"socketedCount\": 0, \"durability\": null, \"gems\": []}";
        } else {
            out << ", \"slot\": " << +item.slot << ", \"typeNumber\": " << item.typeNumber
                << ", \"typeName\": " << Quoted(item.typeName) << ", \"socketed\": " << (item.socketed ? "true" : "false")
                << ", \"socketedCount\": " << +item.socketedCount << ", \"durability\": [" << +item.durability.current
                << ", " << +item.durability.maximum << "], \"gems\": [";
            for (std::size_t g = 0; g < item.gems.size(); ++g) out << (g ? ", " : "") << item.gems[g];
            out << "]}";
        }
        separator = ", ";
    }
    out << ']';
}

void PrintItemsReadable(std::ostream& out, std::span<const std::uint8_t> records, unsigned topLevelCount) {
    const std::vector<ItemView> items = Items(records, topLevelCount);
    const struct {
        ItemGroup group;
        const char* title;
    } groups[] = {{ItemGroup::Equipped, "Equipped"}, {ItemGroup::Backpack, "Backpack"}, {ItemGroup::Belt, "Belt"},
                  {ItemGroup::Stash, "Stash"}, {ItemGroup::Cube, "Horadric Cube"}, {ItemGroup::None, "No group"}};
    for (const auto& g : groups) {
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
                const std::size_t row = DurabilityRowOf(item.slot);
                out << (row < kDurabilityRowCount ? std::string(kDurabilityRows[row].label)
                                                  : "slot " + std::to_string(item.slot))
                    << ": ";
            }
            out << Described(item.typeNumber);
            if (item.group == ItemGroup::Equipped)
                out << ", durability " << +item.durability.current << '/' << +item.durability.maximum;
            if (item.socketed) {
                out << ", socketed";
                for (std::size_t i = 0; i < item.gems.size(); ++i) out << (i ? ", " : ": ") << Described(item.gems[i]);
            }
            out << '\n';
        }
    }
}

}  // namespace kestrune::cli
