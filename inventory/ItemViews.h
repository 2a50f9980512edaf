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

// Where a top-level record lies and where it is stored, read without naming anything.
struct ItemPlace {
    std::size_t offset = 0;  // within the records
    // Its bytes and those of the records in its sockets: up to the next top-level record (the
    // last one: up to the end of the records).
    std::size_t size = 0;
    bool named = false;
    ItemGroup group = ItemGroup::None;
    std::uint8_t slot = 0;  // the equipped slot (0 for a named record)
};

std::vector<ItemPlace> ItemPlaces(std::span<const std::uint8_t> records, unsigned topLevelCount);

struct ItemView : ItemPlace {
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
