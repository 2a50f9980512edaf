// The inventory dialog's rules over its working copy of the item records.
#include "editing/InventoryRules.h"

#include "editing/MainFields.h"

#include "editing/InventoryMessages.h"
#include "charfile/ItemListState.h"
#include "inventory/ItemList.h"
#include "inventory/SocketedRecords.h"
#include "inventory/TypeConversion.h"
#include "messages/MessageFormat.h"

namespace kestrune {

namespace {

// Holds one dialog session in an InventoryState and applies each user action to it, returning
// notices or calling prompts instead of showing windows. OpenInventory has to run first, since it
// builds the encoded type table, the from list and the equipment values that the other functions
// read. Conversions, gem changes and unsocketing edit m_items at once, while durabilities and
// socket boxes stay in their own members until CommitEquipment writes them into the records. The
// character is changed only by EndInventoryWithOk, so a session that ends without it leaves the
// character as it was.
constexpr std::size_t kSocketCount = kSocketPositionCount;

Notice Box(std::string text, std::string_view caption, MessageIcon icon) {
    return Notice{std::move(text), std::string(caption), icon};
}

// The count at the start of an entry of the from list ("%2d     %s"), leading blanks skipped.
int LeadingNumber(const std::string& text) {
    // For " 7     X" this starts at the 7 and the loop stops at the blank after it, giving 7. Text
    // that is empty or all blanks gives npos, which fails the size test, so the result is 0.
    std::size_t i = text.find_first_not_of(' ');
    int value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// An index of -1, as list boxes report for no selection, or one past the end gives null. The
// pointer refers into the vector and is invalid once that list is refilled.
const ListEntry* EntryAt(const std::vector<ListEntry>& entries, int index) {
    return index >= 0 && std::size_t(index) < entries.size() ? &entries[std::size_t(index)] : nullptr;
}

// None yields an empty text; ApplyConversion asks for a text only after ruling None out.
std::string_view BeltRefusalText(BeltRefusal refusal) {
    switch (refusal) {
    case BeltRefusal::Gem: return messages::kBeltGems;
    case BeltRefusal::LifePotion: return messages::kBeltLifePotion;
    case BeltRefusal::ManaElixir: return messages::kBeltManaElixir;
    case BeltRefusal::GasPotion: return messages::kBeltGasPotions;
    case BeltRefusal::None: break;
    }
    return {};
}

}  // namespace

// Returns a reference, so callers also write the member through it. Any position other than Head
// and LeftHand falls to the right hand.
int& InventoryState::Socket(SocketPosition p) {
    return p == SocketPosition::Head ? m_socketHead : p == SocketPosition::LeftHand ? m_socketLeft : m_socketRight;
}

std::uint8_t& InventoryState::Gems(SocketPosition p) {
    return p == SocketPosition::Head ? m_gemsHead : p == SocketPosition::LeftHand ? m_gemsLeft : m_gemsRight;
}

// Null comes back only for a value outside the four groups, so a caller that dereferences the
// result must stay within kConvertGroupCount.
std::uint8_t* InventoryState::Count(ConvertGroup g) {
    switch (g) {
    case kConvertBackpack: return &m_countBackpack;
    case kConvertBelt: return &m_countBelt;
    case kConvertStash: return &m_countStash;
    case kConvertCube: return &m_countCube;
    }
    return nullptr;
}

// Entries keep the table's order and none is skipped, so an index in the to list is also a row of
// the type table.
std::vector<ListEntry> TargetEntries(const ItemTypeTable& encoded) {
    std::vector<ListEntry> entries;
    for (const ItemType& type : encoded) entries.push_back({std::string(type.name), type.code});
    return entries;
}

void FillFromList(InventoryState& state) {
    // The counts run parallel to m_typeTable, which must therefore already be encoded. Rows with a
    // count of 0 are left out, so a from-list index is not a table row: with counts 0, 3, 0, 1 the
    // list has two entries, for rows 1 and 3. Each entry carries its type's code for that reason.
    const std::vector<unsigned> counts =
        CountForms(TopLevelForms(state.m_items, state.m_topLevelCount), state.m_typeTable);
    state.m_fromEntries.clear();
    for (std::size_t row = 0; row < counts.size(); ++row) {
        if (counts[row] == 0) continue;
        const ItemType& type = state.m_typeTable[row];
        state.m_fromEntries.push_back(
            {messages::Format(messages::kTypeEntry, {std::to_string(counts[row]), type.name}), type.code});
    }
    state.m_applyEnabled = !state.m_fromEntries.empty();
}

InventoryState OpenInventory(std::vector<std::uint8_t> items, std::uint8_t topLevelCount) {
    InventoryState state;
    state.m_items = std::move(items);
    state.m_topLevelCount = topLevelCount;
    state.m_typeTable = EncodeTypeTable(RawItemTypeTable());
    FillFromList(state);

    const EquipmentScan scan = ScanItems(state.m_items, state.m_topLevelCount);
    state.m_countTotal = std::uint8_t(scan.counts.total);
    state.m_countEquipped = std::uint8_t(scan.counts.equipped);
    state.m_countBackpack = std::uint8_t(scan.counts.backpack);
    state.m_countBelt = std::uint8_t(scan.counts.belt);
    state.m_countStash = std::uint8_t(scan.counts.stash);
    state.m_countCube = std::uint8_t(scan.counts.cube);
    state.m_maximizeEnabled = scan.counts.equipped > 0;
    for (std::size_t slot = 0; slot < kSlotEntries; ++slot) {
        state.m_slotPresent[slot] = scan.slotEntries[slot].present;
        state.m_slotFlags[slot] = scan.slotEntries[slot].flags;
        state.m_slotGems[slot] = scan.slotEntries[slot].gems;
    }
    for (std::size_t row = 0; row < kDurabilityRowCount; ++row) {
        state.m_rowEnabled[row] = scan.rowPresent[row];
        state.m_curDurability[row] = scan.rows[row].current;
        state.m_maxDurability[row] = scan.rows[row].maximum;
    }

    // Runs after FillFromList, because the count to convert is parsed from the text of entry 0.
    // With an empty list it stays 0.
    SelectFrom(state, 0);
    for (std::size_t g = 0; g < kConvertGroupCount; ++g)
        state.m_groupEnabled[g] = *state.Count(ConvertGroup(g)) != 0;
    // Reads the slot arrays copied from the scan above. A socket member stays 0 unless the slot's
    // flags have kSocketedFlag, and the gem button needs both that flag and at least one gem. The
    // box itself is enabled for any item present, so an unsocketed item can be given a socket.
    for (std::size_t p = 0; p < kSocketCount; ++p) {
        const auto position = SocketPosition(p);
        const std::uint8_t slot = kSocketSlots[p];
        state.Gems(position) = state.m_slotGems[slot];
        if (state.m_slotFlags[slot] & kSocketedFlag) {
            state.Socket(position) = 1;
            state.m_gemButtonEnabled[p] = state.Gems(position) > 0;
        }
        state.m_socketEnabled[p] = state.m_slotPresent[slot];
    }
    return state;
}

// When the index selects nothing, the earlier count is kept.
void SelectFrom(InventoryState& state, int fromIndex) {
    if (const ListEntry* entry = EntryAt(state.m_fromEntries, fromIndex))
        state.m_convertCount = LeadingNumber(entry->text);
}

// Equal values pass: 150/150 gives no message, 151/150 does. A row out of range is treated as
// having nothing to report.
std::optional<Notice> DurabilityCheck(const InventoryState& state, std::size_t row) {
    if (row >= kDurabilityRowCount || state.m_curDurability[row] <= state.m_maxDurability[row]) return std::nullopt;
    return Box(std::string(messages::kDurabilityAboveMax), captions::kError, MessageIcon::Exclamation);
}

// The total is read back from the entry's text, so the check depends on the layout of kTypeEntry.
// For an entry starting "12", counts 1 to 12 pass, while 0, -1 and 13 bring the message naming 12.
std::optional<Notice> ConvertCountCheck(const InventoryState& state, int fromIndex) {
    const ListEntry* entry = EntryAt(state.m_fromEntries, fromIndex);
    if (!entry) return std::nullopt;
    const int total = LeadingNumber(entry->text);
    // Below 1 rather than just 0: the count is signed, and the tool can be given a negative one.
    if (state.m_convertCount >= 1 && state.m_convertCount <= total) return std::nullopt;
    return Box(messages::Format(messages::kNumberBetween, {std::to_string(total)}), captions::kError,
               MessageIcon::Exclamation);
}

// Changes only the values held for the edits; the records receive them in CommitEquipment. Rows
// whose slot is empty keep what they had.
void MaximizeDurabilities(InventoryState& state) {
    for (std::size_t row = 0; row < kDurabilityRowCount; ++row) {
        if (!state.m_slotPresent[kDurabilityRows[row].slot]) continue;
        state.m_curDurability[row] = kDurabilityLimit;
        state.m_maxDurability[row] = kDurabilityLimit;
    }
}

// Checks run in the order groups, from, to, then the question, and each failure returns before any
// record is touched. The range of m_convertCount is not tested here, so ConvertCountCheck belongs
// before this call.
bool ApplyConversion(InventoryState& state, int fromIndex, int toIndex, const Prompts& prompts) {
    const auto tell = [&](std::string_view text, std::string_view caption, MessageIcon icon) {
        prompts.tell(Box(std::string(text), caption, icon));
    };
    bool anyGroup = false;
    for (const int box : state.m_convertGroups) anyGroup = anyGroup || box == 1;
    if (!anyGroup) {
        tell(messages::kSelectGroups, captions::kItemConversion, MessageIcon::Information);
        return false;
    }
    const ListEntry* from = EntryAt(state.m_fromEntries, fromIndex);
    if (!from) {
        tell(messages::kSelectItemFrom, captions::kItemConversion, MessageIcon::Information);
        return false;
    }
    const std::vector<ListEntry> targets = TargetEntries(state.m_typeTable);
    const ListEntry* to = EntryAt(targets, toIndex);
    if (!to) {
        tell(messages::kSelectItemTo, captions::kItemConversion, MessageIcon::Information);
        return false;
    }
    if (!prompts.ask(Box(std::string(messages::kApplyQuestion), captions::kWarning, MessageIcon::None))) return false;

    const ListEntry fromEntry = *from;  // the from list is refilled below
    std::string groupLines;
    std::array<unsigned, kConvertGroupCount> converted = {};
    state.m_remaining = state.m_convertCount;  // one budget for every group of this Apply
    // Groups are served in enum order, so Backpack draws on the budget before Belt, Stash and
    // Cube.
    for (std::size_t g = 0; g < kConvertGroupCount; ++g) {
        if (state.m_convertGroups[g] != 1) continue;
        // The refusal depends on the target type alone and skips just the belt; the other chosen
        // groups still convert. Skipping before groupLines is extended keeps the belt out of the
        // not-found message.
        if (g == kConvertBelt) {
            const BeltRefusal refusal = BeltRefusalFor(TypeNumber(to->data));
            if (refusal != BeltRefusal::None) {
                tell(BeltRefusalText(refusal), captions::kError, MessageIcon::None);
                continue;
            }
        }
        groupLines += messages::kGroupLines[g];
        converted[g] = ConvertInGroup(state.m_items, state.m_topLevelCount, kConvertGroupNibbles[g], fromEntry.data,
                                      to->data, state.m_remaining);
    }

    unsigned total = 0;
    for (const unsigned n : converted) total += n;
    // groupLines is empty here only when the belt was the sole chosen group and was refused. The
    // user has then already seen that message, so no second one follows.
    if (total == 0) {
        if (!groupLines.empty())
            tell(messages::Format(messages::kNotFound, {fromEntry.text, groupLines}), captions::kItemConversion,
                 MessageIcon::Error);
        return false;
    }
    std::string report = messages::Format(messages::kReportHead, {fromEntry.text, to->text});
    // Groups that converted nothing get no line. A count of 1 fills %s with an empty text, giving
    // "1 item in Belt", and 2 gives "2 items in Belt".
    for (std::size_t g = 0; g < kConvertGroupCount; ++g)
        if (converted[g] > 0)
            report += messages::Format(messages::kReportLines[g],
                                       {std::to_string(converted[g]), converted[g] > 1 ? "s" : ""});
    tell(report, captions::kItemConversion, MessageIcon::Information);
    FillFromList(state);
    return true;
}

// Works as a toggle with a question in one case. From 0 the box goes to 1; from 1 without gems it
// goes back to 0; from 1 with gems the user must agree first, and a refusal leaves every member as
// it was, so the box has to be shown set again.
void SocketClicked(InventoryState& state, SocketPosition position, const Prompts& prompts) {
    const auto p = std::size_t(position);
    int& socket = state.Socket(position);
    if (socket == 0) {
        socket = 1;  // the flag is set when the dialog commits; no socketed records are added
        return;
    }
    std::uint8_t& gems = state.Gems(position);
    if (gems == 0) {
        socket = 0;
        return;
    }
    const Notice question = Box(messages::Format(messages::kUnsocketQuestion, {kSocketLabels[p]}),
                                captions::kWarning, MessageIcon::None);
    if (!prompts.ask(question)) return;
    // The gem count is kept both per slot and per position, so both are cleared together with the
    // button. The number of records removed is added up over all clicks, because CopyItemsIn needs
    // the sum for the session.
    const std::uint8_t slot = kSocketSlots[p];
    socket = 0;
    state.m_slotGems[slot] = 0;
    gems = 0;
    state.m_gemButtonEnabled[p] = false;
    state.m_removedRecords += std::int32_t(RemoveSocketedRecords(state.m_items, state.m_topLevelCount, slot));
}

std::vector<std::uint16_t> GemFormsAt(const InventoryState& state, SocketPosition position) {
    return SocketedGemForms(state.m_items, state.m_topLevelCount, kSocketSlots[std::size_t(position)]);
}

// Only m_items is changed; the gem counts and the button state are left alone.
void ChangeSocketedGems(InventoryState& state, SocketPosition position, unsigned count, std::uint16_t from,
                        std::uint16_t to) {
    ConvertSocketedGems(state.m_items, state.m_topLevelCount, kSocketSlots[std::size_t(position)], from, to, count);
}

// Gathers the rows and boxes into an EquipmentChoice and passes it to the three-argument overload,
// which works on the records.
void CommitEquipment(InventoryState& state) {
    EquipmentChoice choice;
    for (std::size_t row = 0; row < kDurabilityRowCount; ++row)
        choice.rows[row] = {state.m_curDurability[row], state.m_maxDurability[row]};
    for (std::size_t p = 0; p < kSocketCount; ++p) choice.socketed[p] = state.Socket(SocketPosition(p));
    CommitEquipment(state.m_items, state.m_topLevelCount, choice);
}

// Each entry pairs a control number with its member, so the order here need not follow the
// numbering in kInventoryKeys, where the socket boxes come after the durability rows.
ExchangeTable InventoryExchange(InventoryState& s, const InventoryControls& c) {
    const ExchangeRange bytes = kDurabilities.range, counts = kItemCounts.range;
    ExchangeTable table = {
        ByteField(c.countEquipped, s.m_countEquipped, counts), ByteField(c.countBackpack, s.m_countBackpack, counts),
        ByteField(c.countBelt, s.m_countBelt, counts), ByteField(c.countStash, s.m_countStash, counts),
        ByteField(c.countCube, s.m_countCube, counts), ByteField(c.countTotal, s.m_countTotal, counts)};
    for (std::size_t p = 0; p < kSocketCount; ++p) table.push_back(CheckField(c.socketBoxes[p], s.Socket(SocketPosition(p))));
    for (std::size_t row = 0; row < kDurabilityRowCount; ++row)
        table.push_back(ByteField(c.currentDurability[row], s.m_curDurability[row], bytes));
    for (std::size_t row = 0; row < kDurabilityRowCount; ++row)
        table.push_back(ByteField(c.maximumDurability[row], s.m_maxDurability[row], bytes));
    for (std::size_t g = 0; g < kConvertGroupCount; ++g) table.push_back(CheckField(c.groupBoxes[g], s.m_convertGroups[g]));
    for (std::size_t p = 0; p < kSocketCount; ++p)
        table.push_back(ByteField(c.gemCounts[p], s.Gems(SocketPosition(p)), ExchangeRange{0, kMaxGemsShown}));
    table.push_back(SignedField(c.convertCount, s.m_convertCount));
    return table;
}

InventoryState OpenInventory(const CharacterState& character) {
    std::vector<std::uint8_t> items;
    std::uint8_t topLevelCount = 0;
    CopyItemsOut(character, &items, topLevelCount);
    return OpenInventory(std::move(items), topLevelCount);
}

// The commit must come first: CopyItemsIn takes m_items as they stand, and durabilities or socket
// boxes written later would miss the character.
void EndInventoryWithOk(CharacterState& character, InventoryState& state) {
    CommitEquipment(state);
    CopyItemsIn(character, state.m_items, std::uint32_t(state.m_removedRecords));
}

}  // namespace kestrune
