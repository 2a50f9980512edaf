// The gem-conversion dialog's lists, count and OK.
#include "editing/GemConvertRules.h"

#include "editing/InventoryMessages.h"
#include "inventory/TypeConversion.h"
#include "messages/MessageFormat.h"

namespace kestrune {

namespace {

// Turns the gems socketed in one item into list entries, then turns two list selections and a
// count into a refusal, a question or a choice. The text of a gem entry is also where its count is
// kept: OpenGemConvert writes the number in front of the name, and selecting, checking and asking
// read both back out of that text. The state must be opened before the other steps can use it, and
// the deciding steps leave it unchanged.
Notice Info(std::string text) {
    return Notice{std::move(text), std::string(captions::kGemConversion), MessageIcon::Information};
}

// The count that an entry of the gem list starts with: one digit (a socketed item has at most 7).
int FirstDigit(const std::string& text) { return text.empty() ? 0 : text[0] - '0'; }

// The entry's name: from its second character on, leading blanks skipped.
std::string EntryName(const std::string& text) {
    // For "3     Ruby" the search starts behind the digit and stops at index 6, giving "Ruby".
    // This relies on the count being a single digit.
    const std::size_t from = text.size() > 1 ? text.find_first_not_of(' ', 1) : std::string::npos;
    return from == std::string::npos ? std::string() : text.substr(from);
}

}  // namespace

ExchangeTable GemConvertExchange(GemConvertState& state, const GemConvertControls& controls) {
    return {TextField(controls.caption, state.m_caption), ByteField(controls.convertCount, state.m_convertCount)};
}

std::vector<ListEntry> GemTargetEntries(const GemTable& gems) {
    std::vector<ListEntry> entries;
    // Entries keep the table's order, so an index in this list is also the row that GemQuestion
    // and ChosenGems look up.
    for (const ItemType& gem : gems) entries.push_back({std::string(gem.name), gem.code});
    return entries;
}

GemConvertState OpenGemConvert(SocketPosition position, std::vector<std::uint16_t> gemForms) {
    GemConvertState state;
    state.m_slot = kSocketSlots[std::size_t(position)];
    // The size has to be read before the next line moves the vector away.
    state.m_gemCount = std::uint8_t(gemForms.size());
    state.m_gemForms = std::move(gemForms);
    state.m_convertCount = state.m_gemCount;
    state.m_caption = std::string(messages::kGemCaptions[std::size_t(position)]);
    state.m_gemTable = BuildGemTable();
    const std::vector<unsigned> counts = CountForms(state.m_gemForms, state.m_gemTable);
    // Types with no gem are skipped, so an entry's index is not its table row and the code travels
    // as item data. Two gems of row 4 and one of row 9 become entries 0 and 1.
    for (std::size_t row = 0; row < counts.size(); ++row)
        if (counts[row] > 0)
            state.m_fromEntries.push_back(
                {messages::Format(messages::kGemEntry, {std::to_string(counts[row]), state.m_gemTable[row].name}),
                 state.m_gemTable[row].code});
    // Replaces the total by the first entry's count, 3 by 2 in that example. With no gems the list
    // is empty and the count stays 0.
    SelectGemFrom(state, 0);
    return state;
}

void SelectGemFrom(GemConvertState& state, int fromIndex) {
    if (fromIndex < 0 || std::size_t(fromIndex) >= state.m_fromEntries.size()) return;
    state.m_convertCount = std::uint8_t(FirstDigit(state.m_fromEntries[std::size_t(fromIndex)].text));
}

std::optional<GemRefusal> CheckGemChoice(const GemConvertState& state, int fromIndex, int toIndex) {
    // This test comes first because the count check below indexes the list with fromIndex.
    if (fromIndex < 0 || std::size_t(fromIndex) >= state.m_fromEntries.size())
        return GemRefusal{Info(std::string(messages::kSelectGemFrom))};
    if (toIndex < 0 || std::size_t(toIndex) >= kGemTypeCount) return GemRefusal{Info(std::string(messages::kSelectGemTo))};
    // The limit comes from the entry, since m_convertCount may hold a typed number by now. For an
    // entry starting with 3, counts 1 to 3 pass, while 0 and 4 are refused with the focus flag
    // set.
    const int available = FirstDigit(state.m_fromEntries[std::size_t(fromIndex)].text);
    if (state.m_convertCount == 0 || state.m_convertCount > available)
        return GemRefusal{Info(messages::Format(messages::kNumberBetween, {std::to_string(available)})), true};
    return std::nullopt;
}

Notice GemQuestion(const GemConvertState& state, int fromIndex, int toIndex) {
    // Expects indices that CheckGemChoice accepted; at() throws on a missing selection such as -1.
    const std::string& from = state.m_fromEntries.at(std::size_t(fromIndex)).text;
    const std::string_view to = state.m_gemTable.at(std::size_t(toIndex)).name;
    return Notice{messages::Format(messages::kGemQuestion, {std::to_string(state.m_convertCount), EntryName(from), to}),
                  std::string(captions::kWarning), MessageIcon::None};
}

GemChoice ChosenGems(const GemConvertState& state, int fromIndex, int toIndex) {
    return GemChoice{state.m_convertCount, state.m_fromEntries.at(std::size_t(fromIndex)).data,
                     state.m_gemTable.at(std::size_t(toIndex)).code};
}

GemDecision DecideGems(const GemConvertState& state, int fromIndex, int toIndex, const Prompts& prompts) {
    if (auto refusal = CheckGemChoice(state, fromIndex, toIndex)) return {std::move(refusal), std::nullopt};
    // An empty decision means declined, which callers must tell apart from a refusal.
    if (!prompts.ask(GemQuestion(state, fromIndex, toIndex))) return {};
    return {std::nullopt, ChosenGems(state, fromIndex, toIndex)};
}

}  // namespace kestrune
