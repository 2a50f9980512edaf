#pragma once
// The inventory's operations, each one request over the working state: convert items of a type
// to another in the chosen groups, set a row's durability, maximize the durabilities, socket or
// unsocket an equipped item, convert an item's socketed gems. Each runs the dialogs' own rules
// (InventoryRules.h, GemConvertRules.h) as the dialogs do when their controls say so, every
// question answered Yes; kestrune-cli set states its edits as these requests.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "charfile/CharacterState.h"
#include "editing/InventoryRules.h"

namespace kestrune {

// The names of the groups, durability rows and socket positions in their orders, as the
// requests' texts name them.
inline constexpr std::array<std::string_view, kConvertGroupCount> kConvertGroupKeys = {"backpack", "belt", "stash",
                                                                                      "cube"};
inline constexpr std::array<std::string_view, kDurabilityRowCount> kDurabilityRowKeys = {
    "head", "chest", "left", "right", "belt", "gloves", "boots"};
inline constexpr std::array<std::string_view, kSocketPositionCount> kSocketPositionKeys = {"head", "left", "right"};

// Item types are rows of the type table (RawItemTypeTable); counts are the text typed into the
// dialog's count edit, which its exchange and its check then read.
struct ConvertItemsRequest {
    std::size_t from = 0, to = 0;
    std::optional<std::string> count;  // none: the count the from list proposes (all of them)
    std::array<bool, kConvertGroupCount> groups = {};  // none chosen: every group holding items
};
struct DurabilityRequest {
    std::size_t row = 0;
    std::string current, maximum;  // typed into the row's two edits
};
struct MaximizeDurabilitiesRequest {};
struct SocketRequest {
    SocketPosition position = SocketPosition::Head;
    bool socketed = true;  // false: unsocket, the socketed gems removed
};
struct ConvertGemsRequest {
    SocketPosition position = SocketPosition::Head;
    std::size_t from = 0, to = 0;
    std::optional<std::string> count;  // none: the count the gem list proposes
};
using InventoryOperation =
    std::variant<ConvertItemsRequest, DurabilityRequest, MaximizeDurabilitiesRequest, SocketRequest, ConvertGemsRequest>;

// What an operation did: refused (the reason; nothing changed), or done, with the notices
// shown on the way (a Belt that cannot take the target) and the conversion's report.
struct OperationOutcome {
    std::optional<std::string> refusal;
    std::vector<std::string> warnings;
    std::string report;
};

// One operation over the dialog's working state.
OperationOutcome ApplyOperation(InventoryState& state, const InventoryOperation& operation);

// One operation as one opening of the inventory dialog on the character's records, ended with
// OK when it was done; a refused one leaves the character unchanged.
OperationOutcome ApplyInventoryOperation(CharacterState& character, const InventoryOperation& operation);

}  // namespace kestrune
