#pragma once
// The generic value exchange between a dialog's controls and its members, with no Qt: a table
// of fields, each binding one control to one member with its kind and rule, run in table order
// in either direction. Showing gives what each control shows; taking reads each control through
// the field's rule and stops at the first refusal, which names the control and the message.
//
// A dialog builds its table over its own members and hands it to the dialog layer:
//
//   ExchangeTable CSkillsDlg::Table() {
//       ExchangeTable table;
//       for (int i = 0; i < kSkillsPerClass; ++i)
//           table.push_back(ByteField(kLevelEdits[i], m_levels[i], {0, kMaxSkillLevel}));
//       table.push_back(CheckField(kSomeBox, m_flag));
//       return table;
//   }
//   void CSkillsDlg::DoDataExchange(DataExchange& dx) { dx.Exchange(Table()); }
//
// Kinds: TextField (optional length limit), Unsigned32Field, ByteField (8-bit), SignedField,
// each number with an optional range; CheckField; ListField. A number is stored before its range
// is checked, so a value out of range stays in its member; a number that does not parse leaves
// the member as it was. Without a dialog (tests, the command-line tool) use ShowValues and
// TakeValues with ControlValues as the controls.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <type_traits>
#include <string>
#include <variant>
#include <vector>

namespace kestrune {

enum class ExchangeKind {
    Text,        // an edit's whole text
    Unsigned32,  // an edit holding an unsigned 32-bit number
    Byte,        // an edit holding an 8-bit number
    Signed,      // an edit holding a signed 32-bit number
    CheckBox,    // checked 1, unchecked 0
    ListIndex,   // the selected entry of a list, -1 for none
};

// How a text member holds its characters: one byte each (the file's 8-bit names) or UTF-8.
enum class TextCoding { Latin1, Utf8 };

// An inclusive range of numbers.
struct ExchangeRange {
    std::int64_t low = 0;
    std::int64_t high = 0;

    bool Holds(std::int64_t value) const { return value >= low && value <= high; }
    bool operator==(const ExchangeRange&) const = default;
};

struct ExchangeField {
    int controlId = 0;
    ExchangeKind kind = ExchangeKind::Text;
    std::variant<std::string*, std::uint32_t*, std::uint8_t*, std::int32_t*> member;
    std::optional<ExchangeRange> range;      // numbers: compared after they are stored
    std::size_t maxChars = 0;                // Text: longest accepted text, 0 for no limit
    TextCoding coding = TextCoding::Latin1;  // Text
    int entries = 0;                         // ListIndex: how many entries the list holds
};

using ExchangeTable = std::vector<ExchangeField>;

ExchangeField TextField(int controlId, std::string& member, std::size_t maxChars = 0,
                        TextCoding coding = TextCoding::Latin1);
ExchangeField Unsigned32Field(int controlId, std::uint32_t& member,
                              std::optional<ExchangeRange> range = std::nullopt);
ExchangeField ByteField(int controlId, std::uint8_t& member, std::optional<ExchangeRange> range = std::nullopt);
ExchangeField SignedField(int controlId, std::int32_t& member, std::optional<ExchangeRange> range = std::nullopt);
ExchangeField CheckField(int controlId, std::uint32_t& member);
ExchangeField CheckField(int controlId, std::int32_t& member);
ExchangeField ListField(int controlId, std::int32_t& member, int entries);

// The field bound to `controlId` in `table`, or nullptr.
const ExchangeField* FieldOf(std::span<const ExchangeField> table, int controlId);

// What one control shows.
struct ShownControl {
    enum class Control { Edit, CheckBox, List } control = Control::Edit;
    std::string text;                        // Edit: numbers in decimal without separators
    TextCoding coding = TextCoding::Latin1;  // Edit
    // Edit of a text with a limit: the limit to set, 0 for none. A longer text (from a file) is
    // shown whole under no limit, so that taking it reports it.
    std::optional<int> textLimit;
    int state = 0;  // CheckBox: 0, 1 or 2 (a value other than these shows 0); List: entry or -1
};

ShownControl ShowField(const ExchangeField& field);

// Where taking reads the controls from.
struct ControlReader {
    std::function<std::string(int controlId, TextCoding coding)> text;  // edits
    std::function<bool(int controlId)> checked;                         // check boxes
    std::function<int(int controlId)> selectedIndex;                    // lists, -1 when none
    // Optional: why an edit's text cannot be taken at all (a character its member cannot
    // hold); the exchange then stops at that edit with this message, leaving the member as it was.
    std::function<std::optional<std::string>(int controlId)> refusal;
};

// A refused field: show `message` with the application's name as caption, the exclamation
// icon and OK; then move the focus to `controlId` and, for an edit, select its whole text.
struct ExchangeFailure {
    int controlId = 0;
    std::string message;
    bool selectText = false;
};

// Takes one field into its member.
std::optional<ExchangeFailure> TakeField(const ExchangeField& field, const ControlReader& controls);

// Controls to members, field by field in order; stops at the first failure and returns it. The
// members after the failing field keep their values.
std::optional<ExchangeFailure> TakeValues(std::span<const ExchangeField> table, const ControlReader& controls);

// The controls of a table as plain values, for running the exchange without a dialog.
struct ControlValues {
    std::map<int, std::string> texts;  // edits, by control ID
    std::map<int, int> checks;         // check boxes: 0 unchecked, 1 checked, 2 indeterminate
    std::map<int, int> lists;          // lists: the selected entry, -1 none

    // Reads these values; the reader refers to *this and must not outlive it.
    ControlReader Reader() const;
};

// Members to controls: what every field of `table` shows.
ControlValues ShowValues(std::span<const ExchangeField> table);

// The exchange as a dialog runs it when `typed` has been typed into its edits (by control ID)
// over what it showed: for the tool, which types its edits' values and takes them as OK does.
std::optional<ExchangeFailure> TakeTyped(std::span<const ExchangeField> table,
                                         const std::map<int, std::string>& typed);

}  // namespace kestrune
