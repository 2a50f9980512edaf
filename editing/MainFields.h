#pragma once
// The main window's values, each declared once: its name (also its key in kestrune-cli show
// --json), the label the window shows, the kestrune-cli option that sets it, how the window's
// control holds it (kind, range, length), the member of the working state it lives in and how
// it reads as text. The window's exchange, show, set's options and help, the change list and
// the fuzzer's edits are all made from this table. Which control shows a field is the
// template's business (resources/Template106Ids.h).
//
// A new value: its name in MainField, its line in the table and its places in the exchange
// order and show's order (MainFields.cpp), its control and the control's field in
// Template106Ids.h and Template106.cpp, its line on the help page. Everything else (the
// window's exchange and the switching of its controls at a load, show, set, the change list)
// walks the table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "charfile/CharacterState.h"
#include "exchange/Exchange.h"
#include "inventory/Equipment.h"
#include "tables/SkillTable.h"

namespace kestrune {

// The main window's values, in the order the window, show and the change list list them.
enum class MainField : std::uint8_t {
    FilePath, Name, Class, Title, Location, Hardcore, Level, Experience,
    Strength, Dexterity, Vitality, Energy,
    Life, MaxLife, Mana, MaxMana, Stamina, MaxStamina,
    GoldPerson, GoldStash, StatPoints, HasStatPoints, SkillPoints, HasSkillPoints,
};
inline constexpr std::size_t kMainFieldCount = std::size_t(MainField::HasSkillPoints) + 1;

// How kestrune-cli set changes a field.
enum class FieldInput : std::uint8_t {
    None,      // not set by the tool (the file path; a points box goes with its count)
    Typed,     // text typed into the field's edit, which is then left
    Class,     // an entry of the class list, by number or name
    Title,     // an entry of the title list, by step
    Location,  // an entry of the location list
    Hardcore,  // a status of the hardcore list, which is then left
    Points,    // a points count or "off": the points box, then its edit
};

// A part of a member that is a value of its own (a byte of a block): the byte, in the state.
using BytePart = std::uint8_t& (*)(CharacterState&);

// Where a field's value lives: a member of the working state, or a part of one.
using FieldMember = std::variant<std::string CharacterState::*, std::uint32_t CharacterState::*,
                                 std::uint8_t CharacterState::*, std::int32_t CharacterState::*, BytePart>;

struct FieldEntry {
    MainField id;
    std::string_view name;    // the JSON key
    std::string_view label;   // as the window and the tool's messages name it
    std::string_view option;  // kestrune-cli set's option, empty when FieldInput::None
    std::string_view valueName;  // the option's value in the help ("N", "NAME")
    FieldInput input;
    ExchangeKind kind;        // how its control holds it (the member's type has to fit it)
    std::optional<ExchangeRange> range;  // what the exchange accepts (numbers); lists: the entries
    std::size_t maxChars;     // Text: the longest accepted text
    TextCoding coding;        // Text
    FieldMember member;
    std::string_view note;    // what the help adds after the range ("the level follows ...")
    // The value shown beside it in the same row: a points count's box, a current value's
    // maximum; otherwise the field itself.
    MainField paired;
};

// Values that come many of a kind, each kind declared once: the skill levels of a class (one
// per skill, named by the skill), the inventory's counts (one per group) and the durabilities
// of the equipped items (one per row, current and maximum).
struct FieldFamily {
    std::string_view name;       // the JSON key of the values
    std::string_view changeKey;  // the change list's key, before "." and the value's own name
    std::string_view label;      // before each value's own name in the change list ("Skill ")
    std::string_view option;     // kestrune-cli set's option, empty when the tool sets none
    ExchangeRange range;         // what the dialogs' exchange and the tool accept
};
inline constexpr FieldFamily kSkillLevels{"skillLevels", "skills", "Skill ", "--skill", {0, kMaxSkillLevel}};
inline constexpr FieldFamily kItemCounts{"groups", "items", "", "", {0, 255}};
inline constexpr FieldFamily kDurabilities{"durability", "items.equipped", "", "--durability",
                                           {0, kDurabilityLimit}};

// The table, indexed by MainField.
const std::array<FieldEntry, kMainFieldCount>& MainFields();
const FieldEntry& FieldOf(MainField field);

// The order in which the window's exchange takes the fields (a refused field ends it): every
// field but the class, title and hardcore lists, which their handlers keep up to date.
std::span<const MainField> ExchangeOrder();

// The member's number (a text field: 0).
std::int64_t FieldNumber(const FieldEntry& field, const CharacterState& state);
// The text member of a Text field.
const std::string& FieldTextMember(const FieldEntry& field, const CharacterState& state);

// The value as the window shows it, in UTF-8: the name's characters, a list's entry text
// ("Paladin", "Lut Gholein", "Living Hardcore"; "none" when it selects none), a box's
// "yes" or "no", a number in decimal.
std::string ShownValue(const FieldEntry& field, const CharacterState& state);

// The field that `field` is the paired value of, if any (a points box: its count).
const FieldEntry* PairOwner(MainField field);

// Whether loading enables the field's control, and disables it before it reads the file: every
// field but the points. A points edit follows the loaded stats mask instead
// (PointsEditsForMask), and a points box can be used with or without a character.
bool SwitchedWithLoad(const FieldEntry& field);

// The values of show --json that are no field of the table: the file's other values.
enum class FileValue : std::uint8_t {
    TitleItemData, StatMask, GoldOverLimit, SkillLevels, ItemList, ItemCount, SocketedCount, ItemListEnd,
    VitalsPos, FileLength, FormatVersion, FileVersion, Groups, Items, Skills,
};
// A key of show --json: a field (under its name) or another value of the file.
using ShowKey = std::variant<MainField, FileValue>;

// The keys of show --json in the object's order: every field but the file path, with the
// file's other values between them.
std::span<const ShowKey> ShowOrder();
// A key's name in the JSON object.
std::string_view KeyName(const ShowKey& key);

// The label of the window's row that the field's control stands in: its label up to the
// column it is in ("Life" for "Life (current)").
std::string RowLabel(const FieldEntry& field);

// "low-high" of a ranged field.
std::string RangeText(const ExchangeRange& range);

// The exchange field over `state`'s member, on control `controlId`.
ExchangeField ExchangeFieldOf(const FieldEntry& field, CharacterState& state, int controlId);

}  // namespace kestrune
