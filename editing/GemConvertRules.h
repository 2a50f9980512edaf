#pragma once
// The gem-conversion dialog's rules: what it lists for one socketed item, the count it
// proposes, and the checks and question of its OK.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editing/InventoryRules.h"
#include "exchange/Exchange.h"

namespace kestrune {

struct GemConvertState {
    std::string m_caption;            // static 1210
    std::uint8_t m_convertCount = 0;  // edit 1214
    std::uint8_t m_slot = 0;
    std::uint8_t m_gemCount = 0;
    std::vector<std::uint16_t> m_gemForms;  // the socketed gems' record forms, socket order
    GemTable m_gemTable = {};               // encoded
    std::vector<ListEntry> m_fromEntries;   // list 1211: the gem types present, with counts
};

// The exchange: the caption (static 1210) and the count (edit 1214, 8-bit).
ExchangeTable GemConvertExchange(GemConvertState& state);

// List 1212: the 35 gems by name, item data the record form.
std::vector<ListEntry> GemTargetEntries(const GemTable& gems);

// RunModal and opening: the caption by position, the gem table, list 1211, the count set to
// the gem count and then to entry 0's count (when there is one).
GemConvertState OpenGemConvert(SocketPosition position, std::vector<std::uint16_t> gemForms);

// The selection of list 1211 changed: the count becomes the first character of the entry as
// a digit.
void SelectGemFrom(GemConvertState& state, int fromIndex);

struct GemChoice {
    std::uint8_t count = 0;
    std::uint16_t from = 0, to = 0;
};

// OK with the selections of lists 1211 and 1212, step by step: the refusal to show (with
// `focusCount` when the focus goes to edit 1214 first), else the question, and on Yes the
// choice.
struct GemRefusal {
    Notice notice;
    bool focusCount = false;
};
std::optional<GemRefusal> CheckGemChoice(const GemConvertState& state, int fromIndex, int toIndex);
Notice GemQuestion(const GemConvertState& state, int fromIndex, int toIndex);
GemChoice ChosenGems(const GemConvertState& state, int fromIndex, int toIndex);

}  // namespace kestrune
