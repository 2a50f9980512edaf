// The inventory edits of kestrune-cli set: the edit's text read once into the rules' request,
// the request run as one opening of the inventory dialog, and what it told printed.
#include "cli/InventoryEdits.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/CliText.h"
#include "editing/InventoryOperations.h"
#include "tables/AsciiCase.h"
#include "tables/ItemTypeTable.h"

namespace kestrune::cli {

namespace {

// A request, or why the edit's text does not make one.
using Parsed = std::variant<InventoryOperation, std::string>;

// The index found is the result, so the order of a key table carries meaning: callers turn it
// straight into a position, a row or a group number. Letter case is ignored for ASCII letters, and
// the first match wins.
template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<std::string_view, N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (SameIgnoringAsciiCase(names[i], text)) return i;
    return std::nullopt;
}

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one. Callers rely on this
// when they read parts[0] without testing the size.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string_view::npos; from = at + 1)
        parts.emplace_back(text.substr(from, at - from));
    parts.emplace_back(text.substr(from));
    return parts;
}

// A type of the table by number or name; `why` says so when the table does not know it.
std::optional<std::size_t> KnownType(const std::string& text, std::string& why) {
    const auto row = FindItemType(text);
    if (!row) why = "\"" + text + "\" is no type of the " + std::to_string(kItemTypeCount) + " gems, potions and scrolls";
    return row;
}

// The index in kSocketPositionKeys is cast to SocketPosition, so the keys must stand in the order
// of the enum's values.
std::optional<SocketPosition> Position(std::string_view text, std::string& why) {
    const auto p = IndexOf(kSocketPositionKeys, text);
    if (!p) why = "the position is head, left or right, not \"" + std::string(text) + "\"";
    return p ? std::optional<SocketPosition>(SocketPosition(*p)) : std::nullopt;
}

// FROM=TO[,COUNT][,GROUP...]: a second part that names no group is the count.
Parsed Convert(const std::string& text) {
    const std::vector<std::string> parts = Split(text, ',');
    // The '=' is looked for in the first part only, so one that comes after a comma does not count
    // as the separator of FROM and TO.
    const std::size_t equals = parts[0].find('=');
    if (equals == std::string::npos) return "takes FROM=TO[,COUNT][,GROUP...]";
    std::string why;
    ConvertItemsRequest request;
    const auto from = KnownType(parts[0].substr(0, equals), why);
    if (!from) return why;
    const auto to = KnownType(parts[0].substr(equals + 1), why);
    if (!to) return why;
    request.from = *from;
    request.to = *to;
    std::size_t next = 1;
    // "A=B,5,belt" takes "5" as the count and starts the groups at part 2; "A=B,belt" leaves the
    // count unset and starts them at part 1. The count stays text here and is not checked as a
    // number.
    if (parts.size() > 1 && !IndexOf(kConvertGroupKeys, parts[1])) request.count = parts[next++];
    for (std::size_t i = next; i < parts.size(); ++i) {
        const auto g = IndexOf(kConvertGroupKeys, parts[i]);
        if (!g) return "the groups are backpack, belt, stash and cube, not \"" + parts[i] + "\"";
        // A group named twice just sets the same flag again.
        request.groups[*g] = true;
    }
    return request;
}

// ROW=CUR/MAX
Parsed Durability(const std::string& text) {
    const std::size_t equals = text.find('='), slash = text.find('/');
    // The order test keeps the length computed below from wrapping round. With "head=10/20", '='
    // is at 4 and '/' at 7, so CUR is the 2 characters from 5 and MAX is everything from 8 on.
    if (equals == std::string::npos || slash == std::string::npos || slash < equals) return "takes ROW=CUR/MAX";
    const auto row = IndexOf(kDurabilityRowKeys, std::string_view(text).substr(0, equals));
    if (!row) return "the rows are head, chest, left, right, belt, gloves and boots";
    return DurabilityRequest{*row, text.substr(equals + 1, slash - equals - 1), text.substr(slash + 1)};
}

Parsed Socket(const std::string& text, bool socketed) {
    std::string why;
    const auto position = Position(text, why);
    if (!position) return why;
    return SocketRequest{*position, socketed};
}

// POS:FROM=TO[,COUNT]
Parsed Gems(const std::string& text) {
    const std::size_t colon = text.find(':'), equals = text.find('=');
    // The first ':' ends the position, so a type name with a colon of its own ("Potion: Mana")
    // stays whole. In "left:A=B,2" the colon is at 4 and '=' at 6, which leaves "A" as FROM and
    // "B,2" to be split.
    if (colon == std::string::npos || equals == std::string::npos || equals < colon) return "takes POS:FROM=TO[,COUNT]";
    std::string why;
    const auto position = Position(std::string_view(text).substr(0, colon), why);
    if (!position) return why;
    const std::vector<std::string> parts = Split(std::string_view(text).substr(equals + 1), ',');
    if (parts.size() > 2) return "takes POS:FROM=TO[,COUNT]";
    const auto from = KnownType(text.substr(colon + 1, equals - colon - 1), why);
    if (!from) return why;
    const auto to = KnownType(parts[0], why);
    if (!to) return why;
    ConvertGemsRequest request{*position, *from, *to, std::nullopt};
    if (parts.size() == 2) request.count = parts[1];
    return request;
}

Parsed Parse(const Edit& edit) {
    switch (edit.kind) {
    case EditKind::Convert: return Convert(edit.text);
    case EditKind::Durability: return Durability(edit.text);
    case EditKind::MaxDurability: return MaximizeDurabilitiesRequest{};
    case EditKind::Socket: return Socket(edit.text, true);
    case EditKind::Unsocket: return Socket(edit.text, false);
    case EditKind::Gems: return Gems(edit.text);
    // A kind that is no inventory edit yields the string alternative, so ApplyInventoryEdit
    // refuses it before the state is touched.
    default: return std::string();
    }
}

// The result is false in every case, so a caller can print the reason and return in one statement.
bool Refuse(const Edit& edit, const std::string& why) {
    PrintError(edit.shown + ": " + OneLine(why));
    return false;
}

}  // namespace

bool ApplyInventoryEdit(CharacterState& state, const Edit& edit) {
    const Parsed parsed = Parse(edit);
    if (const auto* why = std::get_if<std::string>(&parsed)) return Refuse(edit, *why);
    const OperationOutcome outcome = ApplyInventoryOperation(state, std::get<InventoryOperation>(parsed));
    // Warnings are printed before the refusal is looked at, so they are told even when the
    // operation is refused.
    for (const std::string& warning : outcome.warnings) PrintWarning(edit.shown + ": " + OneLine(warning));
    if (outcome.refusal) return Refuse(edit, *outcome.refusal);
    // The report goes through std::cout on purpose: RunSet points that stream at stderr while the
    // rebuilt file itself is written to standard output.
    std::cout << outcome.report;
    return true;
}

}  // namespace kestrune::cli
