// The inventory dialog without a window: each edit opens it on the character's records, does
// what the user would do with its controls and ends it with OK.
#include "cli/InventoryEdits.h"

#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliText.h"
#include "editing/GemConvertRules.h"
#include "editing/InventoryRules.h"
#include "editing/MainMessages.h"
#include "tables/AsciiCase.h"
#include "tables/ItemTypeTable.h"

namespace kestrune::cli {

namespace {

constexpr std::string_view kGroupNames[kConvertGroupCount] = {"backpack", "belt", "stash", "cube"};
constexpr std::string_view kRowNames[kDurabilityRowCount] = {"head", "chest", "left", "right",
                                                             "belt", "gloves", "boots"};
constexpr std::string_view kPositionNames[kSocketPositionCount] = {"head", "left", "right"};

template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::string_view (&names)[N], std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (SameIgnoringAsciiCase(names[i], text)) return i;
    return std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string_view::npos; from = at + 1)
        parts.emplace_back(text.substr(from, at - from));
    parts.emplace_back(text.substr(from));
    return parts;
}

bool Refuse(const Edit& edit, const std::string& why) {
    PrintError(edit.shown + ": " + OneLine(why));
    return false;
}

// The row of the table, or a refusal for a type the table does not know.
std::optional<std::size_t> KnownType(const Edit& edit, const std::string& text) {
    const auto row = FindItemType(text);
    if (!row)
        Refuse(edit, "\"" + text + "\" is no type of the " + std::to_string(kItemTypeCount) +
                         " gems, potions and scrolls");
    return row;
}

int EntryWithData(const std::vector<ListEntry>& entries, std::uint16_t data) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].data == data) return int(i);
    return -1;
}

std::optional<SocketPosition> Position(const Edit& edit, std::string_view text) {
    const auto p = IndexOf(kPositionNames, text);
    if (!p) Refuse(edit, "the position is head, left or right, not \"" + std::string(text) + "\"");
    return p ? std::optional<SocketPosition>(SocketPosition(*p)) : std::nullopt;
}

bool Convert(InventoryState& s, const Edit& edit) {
    const std::vector<std::string> parts = Split(edit.text, ',');
    const std::size_t equals = parts[0].find('=');
    if (equals == std::string::npos) return Refuse(edit, "takes FROM=TO[,COUNT][,GROUP...]");
    const auto fromRow = KnownType(edit, parts[0].substr(0, equals));
    if (!fromRow) return false;
    const auto toRow = KnownType(edit, parts[0].substr(equals + 1));
    if (!toRow) return false;
    const int fromIndex = EntryWithData(s.m_fromEntries, s.m_typeTable[*fromRow].code);
    if (fromIndex < 0) return Refuse(edit, "the character has no item of type " + std::string(s.m_typeTable[*fromRow].name));
    SelectFrom(s, fromIndex);

    std::size_t next = 1;
    if (parts.size() > 1 && !IndexOf(kGroupNames, parts[1])) {
        // Typed into the count edit, which is then left.
        if (const auto failure =
                TakeTyped(InventoryExchange(s, kInventoryKeys), {{kInventoryKeys.convertCount, parts[1]}}))
            return Refuse(edit, failure->message);
        if (const auto refusal = ConvertCountCheck(s, fromIndex)) return Refuse(edit, refusal->text);
        next = 2;
    }
    if (next < parts.size()) {
        for (std::size_t i = next; i < parts.size(); ++i) {
            const auto g = IndexOf(kGroupNames, parts[i]);
            if (!g) return Refuse(edit, "the groups are backpack, belt, stash and cube, not \"" + parts[i] + "\"");
            if (!s.m_groupEnabled[*g]) return Refuse(edit, "the " + parts[i] + " holds no items");
            s.m_convertGroups[*g] = 1;
        }
    } else {
        for (std::size_t g = 0; g < kConvertGroupCount; ++g) s.m_convertGroups[g] = s.m_groupEnabled[g] ? 1 : 0;
    }

    std::vector<Notice> told;
    const Prompts prompts{[&](const Notice& n) { told.push_back(n); }, [](const Notice&) { return true; }};
    const bool converted = ApplyConversion(s, fromIndex, int(*toRow), prompts);
    for (std::size_t i = 0; i < told.size(); ++i) {
        const bool last = i + 1 == told.size();
        if (converted && last)
            std::cout << told[i].text;
        else if (!converted && last)
            return Refuse(edit, told[i].text);
        else
            PrintWarning(edit.shown + ": " + OneLine(told[i].text));
    }
    return converted;
}

bool SetDurability(InventoryState& s, const Edit& edit) {
    const std::size_t equals = edit.text.find('='), slash = edit.text.find('/');
    if (equals == std::string::npos || slash == std::string::npos || slash < equals)
        return Refuse(edit, "takes ROW=CUR/MAX");
    const auto row = IndexOf(kRowNames, std::string_view(edit.text).substr(0, equals));
    if (!row) return Refuse(edit, "the rows are head, chest, left, right, belt, gloves and boots");
    if (!s.m_rowEnabled[*row]) return Refuse(edit, "nothing with durability is equipped at " + std::string(kRowNames[*row]));
    // Typed into the row's two edits and taken as OK takes them.
    const std::map<int, std::string> typed = {
        {kInventoryKeys.currentDurability[*row], edit.text.substr(equals + 1, slash - equals - 1)},
        {kInventoryKeys.maximumDurability[*row], edit.text.substr(slash + 1)}};
    if (const auto failure = TakeTyped(InventoryExchange(s, kInventoryKeys), typed)) return Refuse(edit, failure->message);
    if (const auto refusal = DurabilityCheck(s, *row)) return Refuse(edit, refusal->text);
    return true;
}

bool ChangeSocket(InventoryState& s, const Edit& edit, bool socket) {
    const auto position = Position(edit, edit.text);
    if (!position) return false;
    const std::size_t p = std::size_t(*position);
    if (!s.m_socketEnabled[p]) return Refuse(edit, "nothing is equipped at " + std::string(kPositionNames[p]));
    if ((s.Socket(*position) == 1) == socket)
        return Refuse(edit, "the item at " + std::string(kPositionNames[p]) + (socket ? " is socketed already" : " is not socketed"));
    SocketClicked(s, *position, Prompts{[](const Notice&) {}, [](const Notice&) { return true; }});
    return true;
}

bool ConvertGems(InventoryState& s, const Edit& edit) {
    const std::size_t colon = edit.text.find(':');
    const std::size_t equals = edit.text.find('=');
    if (colon == std::string::npos || equals == std::string::npos || equals < colon)
        return Refuse(edit, "takes POS:FROM=TO[,COUNT]");
    const auto position = Position(edit, std::string_view(edit.text).substr(0, colon));
    if (!position) return false;
    if (!s.m_gemButtonEnabled[std::size_t(*position)])
        return Refuse(edit, "the item at " + std::string(kPositionNames[std::size_t(*position)]) + " has no socketed gems");
    const std::vector<std::string> parts = Split(std::string_view(edit.text).substr(equals + 1), ',');
    if (parts.size() > 2) return Refuse(edit, "takes POS:FROM=TO[,COUNT]");
    const auto fromRow = KnownType(edit, edit.text.substr(colon + 1, equals - colon - 1));
    if (!fromRow) return false;
    const auto toRow = KnownType(edit, parts[0]);
    if (!toRow) return false;
    if (*toRow >= kGemTypeCount) return Refuse(edit, std::string(RawItemTypeTable()[*toRow].name) + " is no gem");

    GemConvertState g = OpenGemConvert(*position, GemFormsAt(s, *position));
    const int fromIndex = *fromRow < kGemTypeCount ? EntryWithData(g.m_fromEntries, g.m_gemTable[*fromRow].code) : -1;
    if (fromIndex < 0)
        return Refuse(edit, "the item holds no " + std::string(RawItemTypeTable()[*fromRow].name));
    SelectGemFrom(g, fromIndex);
    if (parts.size() == 2) {
        if (const auto failure =
                TakeTyped(GemConvertExchange(g, kGemConvertKeys), {{kGemConvertKeys.convertCount, parts[1]}}))
            return Refuse(edit, failure->message);
    }
    if (const auto refusal = CheckGemChoice(g, fromIndex, int(*toRow))) return Refuse(edit, refusal->notice.text);
    const GemChoice choice = ChosenGems(g, fromIndex, int(*toRow));
    ChangeSocketedGems(s, *position, choice.count, choice.from, choice.to);
    return true;
}

}  // namespace

bool ApplyInventoryEdit(CharacterState& state, const Edit& edit) {
    InventoryState s = OpenInventory(state);
    bool done = false;
    switch (edit.kind) {
    case EditKind::Convert: done = Convert(s, edit); break;
    case EditKind::Durability: done = SetDurability(s, edit); break;
    case EditKind::MaxDurability:
        if (!s.m_maximizeEnabled) return Refuse(edit, "nothing is equipped");
        MaximizeDurabilities(s);
        done = true;
        break;
    case EditKind::Socket: done = ChangeSocket(s, edit, true); break;
    case EditKind::Unsocket: done = ChangeSocket(s, edit, false); break;
    case EditKind::Gems: done = ConvertGems(s, edit); break;
    default: break;
    }
    if (done) EndInventoryWithOk(state, s);
    return done;
}

}  // namespace kestrune::cli
