#pragma once
// The value exchange of the main window: the one table that binds controls to members, in the
// order that matters (a failing entry ends the exchange and later entries are not taken), and
// the two directions, members to controls (ShowValues) and controls to members (TakeValues).
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "charfile/CharacterState.h"

namespace kestrune {

enum class ExchangeKind {
    Text,        // an edit's whole text
    Unsigned32,  // an edit holding an unsigned 32-bit number
    Level,       // the level edit: an 8-bit number
    CheckBox,    // checked 1, unchecked 0
    ListIndex,   // the selected entry of a list, -1 for none
};

struct ExchangeEntry {
    int order = 0;  // 1-based place in the exchange
    int controlId = 0;
    std::string_view member;
    ExchangeKind kind = ExchangeKind::Text;
    bool ranged = false;         // numbers: compared with [low, high] after they are stored
    std::uint32_t low = 0, high = 0;
    std::size_t maxChars = 0;    // text: longest accepted text, 0 for no limit
    std::string CharacterState::*text = nullptr;        // Text
    std::uint32_t CharacterState::*number = nullptr;    // Unsigned32 and CheckBox
    std::uint8_t CharacterState::*byte = nullptr;       // Level
    std::int32_t CharacterState::*index = nullptr;      // ListIndex
};

inline constexpr std::size_t kExchangeEntryCount = 21;

// The main window's exchange, in its order.
extern const std::array<ExchangeEntry, kExchangeEntryCount> kMainExchange;

// The entry bound to `controlId`, or nullptr.
const ExchangeEntry* FindExchangeEntry(int controlId);

// An unsigned decimal number: blanks and tabs around it are allowed, the rest must be digits
// (no sign). Empty text, any other character and numbers above 4294967295 give nothing.
std::optional<std::uint32_t> ParseUnsigned32(std::string_view text);

// Where TakeValues reads the controls from.
struct ControlReader {
    std::function<std::string(int controlId)> text;   // edits
    std::function<bool(int controlId)> checked;       // check boxes
    std::function<int(int controlId)> selectedIndex;  // lists, -1 when none is selected
};

// What the exchange's controls show: every edit's text, the check boxes and list 1020.
struct MainControlValues {
    std::map<int, std::string> texts;  // by control ID
    std::map<int, int> checks;         // 1021, 1022: 0 unchecked, 1 checked, 2 indeterminate
    int locationEntry = -1;            // list 1020, -1 none

    // Reads these values; the reader refers to *this and must not outlive it.
    ControlReader Reader() const;
};

// Members to controls: numbers in decimal without separators; a check value other than 0, 1
// or 2 shows as 0; the location list selects entry m_location (none unless 0..3).
MainControlValues ShowValues(const CharacterState& state);

// A refused entry: show `message` with the application's name as caption, the exclamation
// icon and OK; then move the focus to `controlId` and, for an edit, select its whole text.
struct ExchangeFailure {
    int controlId = 0;
    std::string message;
    bool selectText = false;
};

// Takes one entry into its member. Numbers and texts are stored before their range or length
// is checked, so a value out of range stays in its member; a number that does not parse
// leaves the member as it was (the level too when it is 256 or more).
std::optional<ExchangeFailure> TakeEntry(CharacterState& state, const ExchangeEntry& entry,
                                         const ControlReader& controls);

// Controls to members, every entry in order; stops at the first failure and returns it. The
// members after the failing entry keep their values.
std::optional<ExchangeFailure> TakeValues(CharacterState& state, const ControlReader& controls);

}  // namespace kestrune
