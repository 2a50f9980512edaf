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
    std::string m_caption;            // the caption text over the lists
    std::uint8_t m_convertCount = 0;  // the count edit
    std::uint8_t m_slot = 0;
    std::uint8_t m_gemCount = 0;
    std::vector<std::uint16_t> m_gemForms;  // the socketed gems' record forms, socket order
    GemTable m_gemTable = {};               // encoded
    std::vector<ListEntry> m_fromEntries;   // the gem list: the gem types present, with counts
};

// The controls of the caption and the count (the dialog's template knows their numbers), and
// the keys of the exchange without the dialog (kestrune-cli, the tests).
struct GemConvertControls {
    int caption = 0;
    int convertCount = 0;
};
inline constexpr GemConvertControls kGemConvertKeys{1, 2};

// The exchange at `controls`: the caption and the count (its edit, 8-bit).
ExchangeTable GemConvertExchange(GemConvertState& state, const GemConvertControls& controls);

// The target list: the 35 gems by name, item data the record form.
std::vector<ListEntry> GemTargetEntries(const GemTable& gems);

// RunModal and opening: the caption by position, the gem table, the gem list, the count set to
// the gem count and then to entry 0's count (when there is one).
GemConvertState OpenGemConvert(SocketPosition position, std::vector<std::uint16_t> gemForms);

// The selection of the gem list changed: the count becomes the first character of the entry as
// a digit.
void SelectGemFrom(GemConvertState& state, int fromIndex);

struct GemChoice {
    std::uint8_t count = 0;
    std::uint16_t from = 0, to = 0;
};

// OK with the selections of the gem and target lists, step by step: the refusal to show (with
// `focusCount` when the focus goes to the count edit first), else the question, and on Yes the
// choice.
struct GemRefusal {
    Notice notice;
    bool focusCount = false;
};
std::optional<GemRefusal> CheckGemChoice(const GemConvertState& state, int fromIndex, int toIndex);
Notice GemQuestion(const GemConvertState& state, int fromIndex, int toIndex);
GemChoice ChosenGems(const GemConvertState& state, int fromIndex, int toIndex);

// OK's decision, the three steps in turn: the refusal, or the question asked through `prompts`
// and on Yes the choice; neither when the question was declined.
struct GemDecision {
    std::optional<GemRefusal> refusal;
    std::optional<GemChoice> choice;
};
GemDecision DecideGems(const GemConvertState& state, int fromIndex, int toIndex, const Prompts& prompts);

}  // namespace kestrune
