#pragma once
// The inventory dialog's rules: its members (the working copy of the item records and what
// the controls show), what opening it sets up, and every check and operation of its
// handlers. The dialog moves values between its controls and this state and shows what
// these functions say; the command-line tool runs the same functions.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "charfile/CharacterState.h"
#include "editing/MainMessages.h"
#include "exchange/Exchange.h"
#include "inventory/Equipment.h"
#include "tables/ItemTypeTable.h"

namespace kestrune {

// One entry of a list: its text and its item data (a record form).
struct ListEntry {
    std::string text;
    std::uint16_t data = 0;
};

// The groups of a conversion, in the order of their boxes and of the report.
enum ConvertGroup { kConvertBackpack, kConvertBelt, kConvertStash, kConvertCube };
inline constexpr std::size_t kConvertGroupCount = 4;
inline constexpr std::array<std::uint8_t, kConvertGroupCount> kConvertGroupNibbles = {
    kStorageBackpack, kStorageWorn, kStorageStash, kStorageCube};

// Ranges of the edits when OK reads them.
inline constexpr std::uint8_t kMaxGemsShown = 7;  // the three bits of the socketed-record count

struct InventoryState {
    // Members exchanged with controls.
    std::uint8_t m_countEquipped = 0, m_countBackpack = 0, m_countBelt = 0, m_countStash = 0, m_countCube = 0,
                 m_countTotal = 0;
    int m_socketHead = 0, m_socketLeft = 0, m_socketRight = 0;
    std::array<std::uint8_t, kDurabilityRowCount> m_curDurability = {}, m_maxDurability = {};
    std::array<int, kConvertGroupCount> m_convertGroups = {};
    std::uint8_t m_gemsHead = 0, m_gemsLeft = 0, m_gemsRight = 0;
    std::int32_t m_convertCount = 0;

    // Working members.
    std::vector<std::uint8_t> m_items;  // every record, top-level and socketed, in file order
    std::uint8_t m_topLevelCount = 0;
    std::array<bool, kSlotEntries> m_slotPresent = {};
    std::array<std::uint8_t, kSlotEntries> m_slotFlags = {}, m_slotGems = {};
    std::int32_t m_removedRecords = 0;
    std::int32_t m_remaining = 0;
    bool m_inMessage = false;
    ItemTypeTable m_typeTable = {};  // encoded: codes are record forms

    // The from list (the types present, with counts) and what the controls' enabled states are.
    std::vector<ListEntry> m_fromEntries;
    std::array<bool, kConvertGroupCount> m_groupEnabled = {};
    std::array<bool, kDurabilityRowCount> m_rowEnabled = {};
    std::array<bool, kSocketPositionCount> m_socketEnabled = {}, m_gemButtonEnabled = {};
    bool m_maximizeEnabled = false;
    bool m_applyEnabled = false;

    int& Socket(SocketPosition p);
    std::uint8_t& Gems(SocketPosition p);
    std::uint8_t* Count(ConvertGroup g);
};

// The to list: every type of the table by name, item data its record form.
std::vector<ListEntry> TargetEntries(const ItemTypeTable& encoded);

// Opening: the working copy is taken, the type table built, the from list filled, the items
// scanned, entry 0 of the from list chosen (when there is one) and the enabled states set.
InventoryState OpenInventory(std::vector<std::uint8_t> items, std::uint8_t topLevelCount);

// Refills the from list from the records and enables Apply when it holds an entry.
void FillFromList(InventoryState& state);

// The selection of the from list changed: the count to convert becomes the entry's count.
void SelectFrom(InventoryState& state, int fromIndex);

// Leaving a durability edit: the message when its row's current exceeds its maximum.
std::optional<Notice> DurabilityCheck(const InventoryState& state, std::size_t row);

// Leaving the count edit: the message when the count is 0 or above the selected entry's count.
// With no entry selected no total is known and nothing is shown.
std::optional<Notice> ConvertCountCheck(const InventoryState& state, int fromIndex);

// "&Maximize Durabilities": 255/255 for every row whose slot holds an item.
void MaximizeDurabilities(InventoryState& state);

// "&Apply conversion" with the selections of the from and to lists. Returns true when items
// were converted: the from list has then been refilled and is shown without a selection.
bool ApplyConversion(InventoryState& state, int fromIndex, int toIndex, const Prompts& prompts);

// A click on a socket box (the member still holds the state before the click).
void SocketClicked(InventoryState& state, SocketPosition position, const Prompts& prompts);

// The gems of the item at a socket position, for the gem-conversion dialog.
std::vector<std::uint16_t> GemFormsAt(const InventoryState& state, SocketPosition position);

// The gem-conversion dialog ended with OK: `count` gems of form `from` become `to`.
void ChangeSocketedGems(InventoryState& state, SocketPosition position, unsigned count, std::uint16_t from,
                        std::uint16_t to);

// OK: the durability rows and the socket boxes are written into the records.
void CommitEquipment(InventoryState& state);

// The controls of the dialog's edits and boxes, rows, groups and positions in their orders
// (the dialog's template knows the numbers; the rules only which value goes where).
struct InventoryControls {
    int countEquipped = 0, countBackpack = 0, countBelt = 0, countStash = 0, countCube = 0, countTotal = 0;
    std::array<int, kSocketPositionCount> socketBoxes = {};
    std::array<int, kDurabilityRowCount> currentDurability = {}, maximumDurability = {};
    std::array<int, kConvertGroupCount> groupBoxes = {};
    std::array<int, kSocketPositionCount> gemCounts = {};
    int convertCount = 0;
};

// The keys of the exchange without the dialog (kestrune-cli, the tests): one distinct number
// each, and no more meaning than that.
inline constexpr InventoryControls kInventoryKeys = [] {
    InventoryControls keys;
    int next = 0;
    for (int* key : {&keys.countEquipped, &keys.countBackpack, &keys.countBelt, &keys.countStash, &keys.countCube,
                     &keys.countTotal})
        *key = ++next;
    for (auto* row : {&keys.currentDurability, &keys.maximumDurability})
        for (int& key : *row) key = ++next;
    for (int& key : keys.socketBoxes) key = ++next;
    for (int& key : keys.groupBoxes) key = ++next;
    for (int& key : keys.gemCounts) key = ++next;
    keys.convertCount = ++next;
    return keys;
}();

// The exchange of the dialog's edits and boxes at `controls`: counts and durabilities 0-255,
// the gems 0-7, the count to convert a signed number, the boxes 0 or 1.
ExchangeTable InventoryExchange(InventoryState& state, const InventoryControls& controls);

// RunModal's ends: the working copy of the main window's records (CopyItemsOut), and on OK
// CommitEquipment and the records handed back (CopyItemsIn with the removed records).
InventoryState OpenInventory(const CharacterState& character);
void EndInventoryWithOk(CharacterState& character, InventoryState& state);

}  // namespace kestrune
