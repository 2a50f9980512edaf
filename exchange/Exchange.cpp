// The generic value exchange: the kinds' rules in both directions.
#include "exchange/Exchange.h"

#include "exchange/ExchangeMessages.h"
#include "exchange/NumberParsing.h"

namespace kestrune {

namespace {

// The type of `member` selects the variant's alternative. It has to fit `kind`, because Store,
// ShowField and TakeField fetch the pointer with std::get, which throws when another alternative
// is held.
ExchangeField Field(int controlId, ExchangeKind kind, auto* member) {
    ExchangeField field;
    field.controlId = controlId;
    field.kind = kind;
    field.member = member;
    return field;
}

ExchangeField Ranged(ExchangeField field, std::optional<ExchangeRange> range) {
    field.range = range;
    return field;
}

// Defined by exclusion, so a newly added kind counts as an edit, with refusal check and text
// selection, until it is listed here.
bool IsEdit(ExchangeKind kind) { return kind != ExchangeKind::CheckBox && kind != ExchangeKind::ListIndex; }

ExchangeFailure Fail(const ExchangeField& field, std::string message) {
    return ExchangeFailure{field.controlId, std::move(message), IsEdit(field.kind)};
}

// A parsed number: stored, then compared with the range.
template <typename T>
std::optional<ExchangeFailure> Store(const ExchangeField& field, std::optional<T> value, std::string_view refusal) {
    // `T` comes from the parser's result and must be exactly the member's type, or the std::get
    // below throws. This return precedes the store, so a failed parse changes nothing.
    if (!value) return Fail(field, std::string(refusal));
    *std::get<T*>(field.member) = *value;
    // Holds compares in 64 bits, so unsigned and signed members both convert without wrapping.
    // With a range of 0 to 20, the text "25" leaves 25 in the member and returns the range
    // message.
    if (field.range && !field.range->Holds(*value)) return Fail(field, RangeMessage(field.range->low, field.range->high));
    return std::nullopt;
}

// A signed 64-bit result holds the full range of each number type in the variant. The string
// branch is there because std::visit must compile for every alternative; it gives 0.
std::int64_t NumberOf(const ExchangeField& field) {
    return std::visit([](auto* member) -> std::int64_t {
        if constexpr (std::is_same_v<decltype(member), std::string*>) return 0;
        else return std::int64_t(*member);
    }, field.member);
}

}  // namespace

ExchangeField TextField(int controlId, std::string& member, std::size_t maxChars, TextCoding coding) {
    ExchangeField field = Field(controlId, ExchangeKind::Text, &member);
    field.maxChars = maxChars;
    field.coding = coding;
    return field;
}

ExchangeField Unsigned32Field(int controlId, std::uint32_t& member, std::optional<ExchangeRange> range) {
    return Ranged(Field(controlId, ExchangeKind::Unsigned32, &member), range);
}

ExchangeField ByteField(int controlId, std::uint8_t& member, std::optional<ExchangeRange> range) {
    return Ranged(Field(controlId, ExchangeKind::Byte, &member), range);
}

ExchangeField SignedField(int controlId, std::int32_t& member, std::optional<ExchangeRange> range) {
    return Ranged(Field(controlId, ExchangeKind::Signed, &member), range);
}

ExchangeField CheckField(int controlId, std::uint32_t& member) { return Field(controlId, ExchangeKind::CheckBox, &member); }

ExchangeField CheckField(int controlId, std::int32_t& member) { return Field(controlId, ExchangeKind::CheckBox, &member); }

// `entries` matters only for showing; TakeField stores the selected index without comparing it
// with this count.
ExchangeField ListField(int controlId, std::int32_t& member, int entries) {
    ExchangeField field = Field(controlId, ExchangeKind::ListIndex, &member);
    field.entries = entries;
    return field;
}

// With a repeated ID the first field wins. The result points into the caller's table and is valid
// only while that table's storage stays in place.
const ExchangeField* FieldOf(std::span<const ExchangeField> table, int controlId) {
    for (const ExchangeField& field : table)
        if (field.controlId == controlId) return &field;
    return nullptr;
}

ShownControl ShowField(const ExchangeField& field) {
    ShownControl shown;
    switch (field.kind) {
    case ExchangeKind::Text: {
        const std::string& text = *std::get<std::string*>(field.member);
        shown.text = text;
        shown.coding = field.coding;
        // With a limit of 15, a text of 15 characters sets 15, and one of 16 sets 0. The optional
        // stays unset when the field has no limit, which is different from the 0 that stands for
        // showing an overlong text whole.
        if (field.maxChars != 0) shown.textLimit = text.size() > field.maxChars ? 0 : int(field.maxChars);
        break;
    }
    case ExchangeKind::Unsigned32:
    case ExchangeKind::Byte:
    case ExchangeKind::Signed:
        shown.text = std::to_string(NumberOf(field));
        break;
    case ExchangeKind::CheckBox: {
        const std::int64_t value = NumberOf(field);
        shown.control = ShownControl::Control::CheckBox;
        shown.state = value >= 0 && value <= 2 ? int(value) : 0;
        break;
    }
    case ExchangeKind::ListIndex: {
        const std::int64_t value = NumberOf(field);
        shown.control = ShownControl::Control::List;
        // For a list of 4 entries, 0 to 3 are selected as they are; 4 or a negative value shows no
        // selection.
        shown.state = value >= 0 && value < field.entries ? int(value) : -1;
        break;
    }
    }
    return shown;
}

std::optional<ExchangeFailure> TakeField(const ExchangeField& field, const ControlReader& controls) {
    // Asked before the text is read, so that a refused edit leaves its member alone. Only
    // `refusal` may be empty: the other readers are called without a test, and an empty
    // std::function throws, so each one must be set if the table has a field that uses it.
    if (IsEdit(field.kind) && controls.refusal)
        if (auto refused = controls.refusal(field.controlId)) return Fail(field, std::move(*refused));
    switch (field.kind) {
    case ExchangeKind::Text: {
        std::string& member = *std::get<std::string*>(field.member);
        member = controls.text(field.controlId, field.coding);
        if (field.maxChars != 0 && member.size() > field.maxChars)
            return Fail(field, TooManyCharactersMessage(field.maxChars));
        return std::nullopt;
    }
    case ExchangeKind::Unsigned32:
        // This case and the next two differ only in parser and refusal message; Store does the
        // rest.
        return Store(field, ParseUnsigned32(controls.text(field.controlId, field.coding)), messages::kPositiveInteger);
    case ExchangeKind::Byte:
        return Store(field, ParseByte(controls.text(field.controlId, field.coding)), messages::kByteRange);
    case ExchangeKind::Signed:
        return Store(field, ParseSignedInt(controls.text(field.controlId, field.coding)), messages::kInteger);
    case ExchangeKind::CheckBox: {
        const bool checked = controls.checked(field.controlId);
        // CheckField binds either an unsigned or a signed member, so the visit writes through
        // whichever pointer is held. The type test keeps the string alternative from being
        // assigned.
        std::visit([&](auto* member) {
            if constexpr (!std::is_same_v<decltype(member), std::string*>) *member = checked ? 1 : 0;
        }, field.member);
        return std::nullopt;
    }
    case ExchangeKind::ListIndex:
        *std::get<std::int32_t*>(field.member) = controls.selectedIndex(field.controlId);
        return std::nullopt;
    }
    return std::nullopt;
}

// Fields are written one by one as they pass, so after a failure the earlier ones already hold
// their new values.
std::optional<ExchangeFailure> TakeValues(std::span<const ExchangeField> table, const ControlReader& controls) {
    for (const ExchangeField& field : table)
        if (auto failure = TakeField(field, controls)) return failure;
    return std::nullopt;
}

// `refusal` is left empty, so TakeField goes straight to the text of each edit.
ControlReader ControlValues::Reader() const {
    ControlReader reader;
    // The coding is ignored because ShowValues copies the member's characters here unchanged.
    reader.text = [this](int id, TextCoding) {
        const auto it = texts.find(id);
        return it == texts.end() ? std::string() : it->second;
    };
    reader.checked = [this](int id) {
        const auto it = checks.find(id);
        // An absent box and the indeterminate state 2 both read as unchecked.
        return it != checks.end() && it->second == 1;
    };
    reader.selectedIndex = [this](int id) {
        const auto it = lists.find(id);
        return it == lists.end() ? -1 : it->second;
    };
    return reader;
}

ControlValues ShowValues(std::span<const ExchangeField> table) {
    ControlValues values;
    for (const ExchangeField& field : table) {
        // Only the text or the state is kept; the text limit and the coding matter to a real
        // control and are dropped.
        const ShownControl shown = ShowField(field);
        switch (shown.control) {
        case ShownControl::Control::Edit: values.texts[field.controlId] = shown.text; break;
        case ShownControl::Control::CheckBox: values.checks[field.controlId] = shown.state; break;
        case ShownControl::Control::List: values.lists[field.controlId] = shown.state; break;
        }
    }
    return values;
}

std::optional<ExchangeFailure> TakeTyped(std::span<const ExchangeField> table,
                                         const std::map<int, std::string>& typed) {
    // Starting from the shown values lets untouched fields read back what they hold. With members
    // 5 and 7 and "9" typed for the first, the result is 9 and 7. Untouched fields are checked as
    // well, so one that already lies outside its range still stops the exchange.
    ControlValues controls = ShowValues(table);
    // A typed ID that belongs to no edit of the table is stored here but not read by TakeValues,
    // so it has no effect and gives no error.
    for (const auto& [id, text] : typed) controls.texts[id] = text;
    return TakeValues(table, controls.Reader());
}

}  // namespace kestrune
