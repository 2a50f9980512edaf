// The inventory's operations over the dialogs' rules: each sets what the controls would hold,
// runs the handler's rule and reads back what it told.
#include "editing/InventoryOperations.h"

#include <map>

#include "editing/GemConvertRules.h"

namespace kestrune {

namespace {

// Runs one request against the inventory rules without a dialog. ApplyInventoryOperation opens a
// working state from the character, ApplyOperation picks the handler by the request's type, and
// the state is written back only when the outcome has no refusal. The handlers first test the
// flags that would enable the control, then pass typed text through the exchange, and then call
// the rule. A refused handler may already have altered the working state, so the character stays
// unchanged only because that state is dropped.
OperationOutcome Refused(std::string why) { return {std::move(why), {}, {}}; }

bool AnswerYes(const Notice&) { return true; }

// Gives the index of the first entry with this record form, or -1, the value a list without a
// selection would have.
int EntryWithData(const std::vector<ListEntry>& entries, std::uint16_t data) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].data == data) return int(i);
    return -1;
}

std::string TypeName(std::size_t row) { return std::string(RawItemTypeTable()[row].name); }

std::string PositionName(SocketPosition position) {
    return std::string(kSocketPositionKeys[std::size_t(position)]);
}

// The texts typed into the dialog's edits, taken as its exchange takes them.
std::optional<std::string> Typed(InventoryState& s, const std::map<int, std::string>& typed) {
    // The keys only pair each text with its field, so the same kInventoryKeys must be used for the
    // exchange and for the map.
    const auto failure = TakeTyped(InventoryExchange(s, kInventoryKeys), typed);
    return failure ? std::optional<std::string>(failure->message) : std::nullopt;
}

OperationOutcome Convert(InventoryState& s, const ConvertItemsRequest& r) {
    // The request names a table row while the list is searched by record form, so the row is
    // translated first. It must be a valid row, as it is not checked here.
    const int fromIndex = EntryWithData(s.m_fromEntries, s.m_typeTable[r.from].code);
    if (fromIndex < 0) return Refused("the character has no item of type " + TypeName(r.from));
    // Selecting proposes the entry's full count, so it has to come before the typed count, which
    // it would otherwise overwrite.
    SelectFrom(s, fromIndex);
    if (r.count) {
        // Typed into the count edit, which is then left.
        if (auto failure = Typed(s, {{kInventoryKeys.convertCount, *r.count}})) return Refused(std::move(*failure));
        if (const auto refusal = ConvertCountCheck(s, fromIndex)) return Refused(refusal->text);
    }
    // With no group requested, the enabled groups are used: enabled backpack and stash give boxes
    // 1, 0, 1, 0. Once one group is requested, just the requested ones count, and a requested
    // group that is not enabled refuses the whole operation.
    bool chosen = false;
    for (const bool group : r.groups) chosen = chosen || group;
    for (std::size_t g = 0; g < kConvertGroupCount; ++g) {
        if (chosen && r.groups[g] && !s.m_groupEnabled[g])
            return Refused("the " + std::string(kConvertGroupKeys[g]) + " holds no items");
        s.m_convertGroups[g] = (chosen ? r.groups[g] : s.m_groupEnabled[g]) ? 1 : 0;
    }

    std::vector<Notice> told;
    const bool converted =
        ApplyConversion(s, fromIndex, int(r.to), Prompts{[&](const Notice& n) { told.push_back(n); }, AnswerYes});
    // The last notice is the report, or why nothing was converted; any before it are warnings.
    OperationOutcome outcome;
    // Writing the bound as i + 1 < size keeps it right for an empty list, where size() - 1 would
    // wrap around.
    for (std::size_t i = 0; i + 1 < told.size(); ++i) outcome.warnings.push_back(told[i].text);
    const std::string last = told.empty() ? std::string() : told.back().text;
    // Without any notice the refusal is an empty text, but it is still set, so the caller still
    // treats the operation as refused.
    if (converted) outcome.report = last;
    else outcome.refusal = last;
    return outcome;
}

OperationOutcome SetDurability(InventoryState& s, const DurabilityRequest& r) {
    // The row is used as an index unchecked, so it must be below kDurabilityRowCount.
    if (!s.m_rowEnabled[r.row])
        return Refused("nothing with durability is equipped at " + std::string(kDurabilityRowKeys[r.row]));
    // Typed into the row's two edits and taken as OK takes them.
    if (auto failure = Typed(s, {{kInventoryKeys.currentDurability[r.row], r.current},
                                 {kInventoryKeys.maximumDurability[r.row], r.maximum}}))
        return Refused(std::move(*failure));
    // Both values must be in the state before this check, which compares them with each other: 40
    // of 30 is refused, 30 of 40 passes.
    if (const auto refusal = DurabilityCheck(s, r.row)) return Refused(refusal->text);
    return {};
}

OperationOutcome MaximizeAll(InventoryState& s) {
    if (!s.m_maximizeEnabled) return Refused("nothing is equipped");
    MaximizeDurabilities(s);
    return {};
}

OperationOutcome Socket(InventoryState& s, const SocketRequest& r) {
    const std::size_t p = std::size_t(r.position);
    if (!s.m_socketEnabled[p]) return Refused("nothing is equipped at " + PositionName(r.position));
    // A click switches the box to its other state, so asking for the state it already has must
    // stop here. With the box at 1, a request to socket is refused and one to unsocket goes on.
    if ((s.Socket(r.position) == 1) == r.socketed)
        return Refused("the item at " + PositionName(r.position) +
                       (r.socketed ? " is socketed already" : " is not socketed"));
    // The member is not set beforehand, because SocketClicked expects it to hold the state before
    // the click.
    SocketClicked(s, r.position, Prompts{[](const Notice&) {}, AnswerYes});
    return {};
}

OperationOutcome ConvertGems(InventoryState& s, const ConvertGemsRequest& r) {
    if (!s.m_gemButtonEnabled[std::size_t(r.position)])
        return Refused("the item at " + PositionName(r.position) + " has no socketed gems");
    // Gem rows of the type table double as rows of the gem table, so the same number serves
    // TypeName here and the gem lists below.
    if (r.to >= kGemTypeCount) return Refused(TypeName(r.to) + " is no gem");

    GemConvertState g = OpenGemConvert(r.position, GemFormsAt(s, r.position));
    // The range test guards the lookup in m_gemTable; a row that is no gem ends in the same
    // refusal as a gem the item lacks.
    const int fromIndex = r.from < kGemTypeCount ? EntryWithData(g.m_fromEntries, g.m_gemTable[r.from].code) : -1;
    if (fromIndex < 0) return Refused("the item holds no " + TypeName(r.from));
    // As in Convert, the proposed count is set first so that a typed one can replace it.
    SelectGemFrom(g, fromIndex);
    if (r.count) {
        if (const auto failure = TakeTyped(GemConvertExchange(g, kGemConvertKeys), {{kGemConvertKeys.convertCount, *r.count}}))
            return Refused(failure->message);
    }
    const GemDecision decision = DecideGems(g, fromIndex, int(r.to), Prompts{[](const Notice&) {}, AnswerYes});
    if (decision.refusal) return Refused(decision.refusal->notice.text);
    // The choice can be read without a test: AnswerYes never declines, so a decision without a
    // refusal holds one. Until this call the gem state g was separate and s was untouched.
    ChangeSocketedGems(s, r.position, decision.choice->count, decision.choice->from, decision.choice->to);
    return {};
}

}  // namespace

OperationOutcome ApplyOperation(InventoryState& state, const InventoryOperation& operation) {
    struct Run {
        InventoryState& s;
        OperationOutcome operator()(const ConvertItemsRequest& r) const { return Convert(s, r); }
        OperationOutcome operator()(const DurabilityRequest& r) const { return SetDurability(s, r); }
        OperationOutcome operator()(const MaximizeDurabilitiesRequest&) const { return MaximizeAll(s); }
        OperationOutcome operator()(const SocketRequest& r) const { return Socket(s, r); }
        OperationOutcome operator()(const ConvertGemsRequest& r) const { return ConvertGems(s, r); }
    };
    // std::visit needs an overload for each request type, so adding one to InventoryOperation
    // without a handler here does not compile.
    return std::visit(Run{state}, operation);
}

OperationOutcome ApplyInventoryOperation(CharacterState& character, const InventoryOperation& operation) {
    InventoryState state = OpenInventory(character);
    OperationOutcome outcome = ApplyOperation(state, operation);
    // A refusal skips the write-back, and the working state ends with this function.
    if (!outcome.refusal) EndInventoryWithOk(character, state);
    return outcome;
}

}  // namespace kestrune
