// The main window's value exchange: the table, the parsing of numbers and both directions.
#include "editing/ValueExchange.h"

#include <algorithm>

#include "resources/Template106Ids.h"
#include "editing/NumberParsing.h"
#include "editing/MainMessages.h"
#include "tables/ExperienceTable.h"

namespace kestrune {

namespace {

using S = CharacterState;

// A `maxChars` of 0 turns off the length check in TakeEntry, as the file path's row does.
constexpr ExchangeEntry Text(int order, int id, std::string_view member, std::string S::*text,
                             std::size_t maxChars) {
    ExchangeEntry e;
    e.order = order, e.controlId = id, e.member = member, e.kind = ExchangeKind::Text;
    e.text = text, e.maxChars = maxChars;
    return e;
}

// `ranged` stays false, so CheckRange passes every value that ParseUnsigned32 accepts.
constexpr ExchangeEntry Number(int order, int id, std::string_view member, std::uint32_t S::*number) {
    ExchangeEntry e;
    e.order = order, e.controlId = id, e.member = member, e.kind = ExchangeKind::Unsigned32;
    e.number = number;
    return e;
}

// Both bounds are inclusive: with 10 and 9000, the values 10 and 9000 pass while 9 and 9001 are
// refused.
constexpr ExchangeEntry Ranged(int order, int id, std::string_view member, std::uint32_t S::*number,
                               std::uint32_t low, std::uint32_t high) {
    ExchangeEntry e = Number(order, id, member, number);
    e.ranged = true, e.low = low, e.high = high;
    return e;
}

// Check boxes share the `number` pointer with the number edits; only `kind` tells ShowValues and
// TakeEntry which control to use.
constexpr ExchangeEntry Check(int order, int id, std::string_view member, std::uint32_t S::*number) {
    ExchangeEntry e;
    e.order = order, e.controlId = id, e.member = member, e.kind = ExchangeKind::CheckBox;
    e.number = number;
    return e;
}

// No range is set because TakeEntry stores a list's index without comparing it with anything.
constexpr ExchangeEntry List(int order, int id, std::string_view member, std::int32_t S::*index) {
    ExchangeEntry e;
    e.order = order, e.controlId = id, e.member = member, e.kind = ExchangeKind::ListIndex;
    e.index = index;
    return e;
}

// The one kind that uses `byte`. Its range is fixed here, so a row cannot be built without the
// level limits.
constexpr ExchangeEntry Level(int order, int id, std::string_view member, std::uint8_t S::*byte) {
    ExchangeEntry e;
    e.order = order, e.controlId = id, e.member = member, e.kind = ExchangeKind::Level;
    e.byte = byte, e.ranged = true, e.low = kMinLevel, e.high = kMaxLevel;
    return e;
}

constexpr std::uint32_t kAttributeLow = 10, kAttributeHigh = 9000;
constexpr std::uint32_t kVitalLow = 10, kVitalHigh = 8000;  // maxima; current values from 0
constexpr std::uint32_t kPointsLow = 1, kPointsHigh = 255;

namespace c = ids106;

}  // namespace

// Both directions walk the rows by position; the `order` number is stored but not used for sorting
// here, so a moved row needs its number changed too. Keep kExchangeEntryCount equal to the number
// of rows: with too few rows the array is filled up with default entries, which are of kind Text
// with a null member pointer, and ShowValues and TakeEntry would dereference it.
const std::array<ExchangeEntry, kExchangeEntryCount> kMainExchange = {
    Text(1, c::kFilePath, "m_filePath", &S::m_filePath, 0),
    Text(2, c::kName, "m_name", &S::m_name, kNameLimit),
    Ranged(3, c::kExperience, "m_experience", &S::m_experience, 0, kMaxExperience),
    Ranged(4, c::kStrength, "m_strength", &S::m_strength, kAttributeLow, kAttributeHigh),
    Ranged(5, c::kDexterity, "m_dexterity", &S::m_dexterity, kAttributeLow, kAttributeHigh),
    Ranged(6, c::kVitality, "m_vitality", &S::m_vitality, kAttributeLow, kAttributeHigh),
    Ranged(7, c::kEnergy, "m_energy", &S::m_energy, kAttributeLow, kAttributeHigh),
    Ranged(8, c::kStamina, "m_stamina", &S::m_stamina, 0, kVitalHigh),
    Ranged(9, c::kMaxStamina, "m_maxStamina", &S::m_maxStamina, kVitalLow, kVitalHigh),
    Ranged(10, c::kLife, "m_life", &S::m_life, 0, kVitalHigh),
    Ranged(11, c::kMaxLife, "m_maxLife", &S::m_maxLife, kVitalLow, kVitalHigh),
    Ranged(12, c::kMana, "m_mana", &S::m_mana, 0, kVitalHigh),
    Ranged(13, c::kMaxMana, "m_maxMana", &S::m_maxMana, kVitalLow, kVitalHigh),
    Number(14, c::kGoldPerson, "m_goldPerson", &S::m_goldPerson),
    Number(15, c::kGoldStash, "m_goldStash", &S::m_goldStash),
    Ranged(16, c::kSkillPointsEdit, "m_skillPoints", &S::m_skillPoints, kPointsLow, kPointsHigh),
    Ranged(17, c::kStatPointsEdit, "m_statPoints", &S::m_statPoints, kPointsLow, kPointsHigh),
    Check(18, c::kSkillPointsBox, "m_hasSkillPoints", &S::m_hasSkillPoints),
    Check(19, c::kStatPointsBox, "m_hasStatPoints", &S::m_hasStatPoints),
    List(20, c::kLocationList, "m_location", &S::m_location),
    Level(21, c::kLevel, "m_level", &S::m_level),
};

// A linear search that returns the first match. The pointer goes into the static table, so it
// stays valid and the caller must not free it.
const ExchangeEntry* FindExchangeEntry(int controlId) {
    for (const ExchangeEntry& entry : kMainExchange)
        if (entry.controlId == controlId) return &entry;
    return nullptr;
}

std::optional<std::uint32_t> ParseUnsigned32(std::string_view text) {
    const auto value = ParseUnsignedNumber(text);
    // The comparison has to come before the cast below, which would turn 4294967296 into 0.
    if (!value || *value > 0xFFFFFFFFu) return std::nullopt;  // refused, never wrapped
    return std::uint32_t(*value);
}

// The lambdas capture `this`, so a reader made from one object keeps reading that object even
// after it has been copied elsewhere.
ControlReader MainControlValues::Reader() const {
    ControlReader reader;
    reader.text = [this](int id) {
        const auto it = texts.find(id);
        // A control without a stored text reads as empty, which a number entry refuses and a text
        // entry takes as an empty string.
        return it == texts.end() ? std::string() : it->second;
    };
    reader.checked = [this](int id) {
        const auto it = checks.find(id);
        // Only state 1 counts as checked. The indeterminate state 2 reads as unchecked, so taking
        // it stores 0.
        return it != checks.end() && it->second == 1;
    };
    // There is a single list, so its selection needs no map; any other ID reads as no selection.
    reader.selectedIndex = [this](int id) { return id == ids106::kLocationList ? locationEntry : -1; };
    return reader;
}

// Walks the same table as TakeValues, so a new row is shown and taken without further code as long
// as its kind is handled in both switches.
MainControlValues ShowValues(const CharacterState& state) {
    MainControlValues shown;
    for (const ExchangeEntry& entry : kMainExchange) {
        switch (entry.kind) {
        case ExchangeKind::Text:
            shown.texts[entry.controlId] = state.*entry.text;
            break;
        case ExchangeKind::Unsigned32:
            shown.texts[entry.controlId] = std::to_string(state.*entry.number);
            break;
        case ExchangeKind::Level:
            shown.texts[entry.controlId] = std::to_string(unsigned(state.*entry.byte));
            break;
        case ExchangeKind::CheckBox: {
            const std::uint32_t value = state.*entry.number;
            shown.checks[entry.controlId] = value <= 2 ? int(value) : 0;
            break;
        }
        case ExchangeKind::ListIndex: {
            const std::int32_t value = state.*entry.index;
            // Taking the shown selection back stores it as it is: an m_location of 7 shows as -1,
            // and -1 is then what TakeEntry writes.
            shown.locationEntry = (value >= 0 && value <= 3) ? value : -1;
            break;
        }
        }
    }
    return shown;
}

namespace {

// Returns an optional so that callers can pass it straight on as their own result. Check boxes and
// lists hold no text to select, so `selectText` is false for them.
std::optional<ExchangeFailure> Fail(const ExchangeEntry& entry, std::string message) {
    const bool edit = entry.kind == ExchangeKind::Text || entry.kind == ExchangeKind::Unsigned32 ||
                      entry.kind == ExchangeKind::Level;
    return ExchangeFailure{entry.controlId, std::move(message), edit};
}

// Runs after the value has been stored and only reports. A strength of 9 is already in m_strength
// when the message with 10 and 9000 is built.
std::optional<ExchangeFailure> CheckRange(const ExchangeEntry& entry, std::uint32_t value) {
    if (entry.ranged && (value < entry.low || value > entry.high))
        return Fail(entry, RangeMessage(entry.low, entry.high));
    return std::nullopt;
}

}  // namespace

// A refusal does not roll anything back, so a caller that needs the old values after a failure
// must copy the state beforehand. The member pointer used in each case must be the one its kind's
// builder sets; the others are null.
std::optional<ExchangeFailure> TakeEntry(CharacterState& state, const ExchangeEntry& entry,
                                         const ControlReader& controls) {
    switch (entry.kind) {
    case ExchangeKind::Text: {
        std::string& member = state.*entry.text;
        member = controls.text(entry.controlId);
        // A text of exactly `maxChars` passes.
        if (entry.maxChars != 0 && member.size() > entry.maxChars)
            return Fail(entry, TooManyCharactersMessage(entry.maxChars));
        return std::nullopt;
    }
    case ExchangeKind::Unsigned32: {
        const auto value = ParseUnsigned32(controls.text(entry.controlId));
        // Leaves before the store, which is what keeps the old member when the text is no number.
        if (!value) return Fail(entry, std::string(messages::kPositiveInteger));
        state.*entry.number = *value;
        return CheckRange(entry, *value);
    }
    case ExchangeKind::Level: {
        const auto value = ParseUnsigned32(controls.text(entry.controlId));
        // Tested before the narrowing cast, since 256 would become level 0. A number from 0 to 255
        // outside the level limits gets past this line, is stored, and is then refused by
        // CheckRange with the range message instead.
        if (!value || *value > 0xFF) return Fail(entry, std::string(messages::kByteRange));
        state.*entry.byte = std::uint8_t(*value);
        return CheckRange(entry, *value);
    }
    case ExchangeKind::CheckBox:
        state.*entry.number = controls.checked(entry.controlId) ? 1u : 0u;
        return std::nullopt;
    case ExchangeKind::ListIndex:
        state.*entry.index = controls.selectedIndex(entry.controlId);
        return std::nullopt;
    }
    // Each kind returns in its own case; this line serves only a `kind` outside the enumeration.
    return std::nullopt;
}

// If dexterity, row 5, is refused, experience and strength already hold their new values, while
// vitality and the rows after it, up to the level, keep their old ones.
std::optional<ExchangeFailure> TakeValues(CharacterState& state, const ControlReader& controls) {
    for (const ExchangeEntry& entry : kMainExchange)
        if (auto failure = TakeEntry(state, entry, controls)) return failure;
    return std::nullopt;
}

}  // namespace kestrune
