#pragma once
// The top-level records as the walk visits them, each described by what it is and where it
// lies: for kestrune-cli show and the change list.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/ItemRecord.h"

namespace kestrune {

struct ItemView {
    std::size_t offset = 0;  // within the records
    bool named = false;
    ItemGroup group = ItemGroup::None;
    std::uint8_t slot = 0;
    std::uint16_t typeNumber = 0;
    std::optional<std::string> typeName;  // nothing for a type the type table does not hold
    bool socketed = false;
    Durability durability;
    std::vector<std::uint16_t> gems;  // type numbers
};

// The groups in the order they are listed, with their JSON keys and titles.
struct ItemGroupName {
    ItemGroup group;
    std::string_view key;    // empty for records of no group
    std::string_view title;
};
inline constexpr std::array<ItemGroupName, 6> kItemGroupNames = {{
    {ItemGroup::Equipped, "equipped", "Equipped"}, {ItemGroup::Backpack, "backpack", "Backpack"},
    {ItemGroup::Belt, "belt", "Belt"}, {ItemGroup::Stash, "stash", "Stash"},
    {ItemGroup::Cube, "cube", "Horadric Cube"}, {ItemGroup::None, "", "No group"},
}};
const ItemGroupName& NameOfGroup(ItemGroup group);

std::vector<ItemView> ItemViews(std::span<const std::uint8_t> records, unsigned topLevelCount);

// The type table's name of a type number, or "type N".
std::string DescribedType(std::uint16_t typeNumber);

}  // namespace kestrune
