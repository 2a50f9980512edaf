// The main window's field table.
#include "editing/MainFields.h"

#include <algorithm>

#include "charfile/Latin1Text.h"
#include "tables/CharacterNames.h"
#include "tables/ExperienceTable.h"
#include "tables/HardcoreModes.h"
#include "tables/StatLimits.h"
#include "tables/TitleTable.h"

namespace kestrune {

namespace {

using S = CharacterState;
using K = ExchangeKind;
using F = MainField;
using I = FieldInput;

// Both ends belong to an ExchangeRange: RangeText prints them as they stand, and List sets its
// high end to the last entry, not one past it.
constexpr ExchangeRange kAttributeRange{kMinAttribute, kMaxAttribute};
constexpr ExchangeRange kVitalMaximumRange{kMinVitalMaximum, kMaxVital};
constexpr ExchangeRange kPointsRange{kMinPoints, kMaxPoints};
// An empty range means that the entry declares no limits. The text fields, the boxes and the two
// gold values use it.
constexpr std::optional<ExchangeRange> kNoRange;

constexpr FieldEntry Number(F id, std::string_view name, std::string_view label, std::string_view option,
                           std::uint32_t S::*member, std::optional<ExchangeRange> range, std::string_view note = {}) {
    // The values follow FieldEntry's member order. The last one, the field's own id as its pair,
    // means that nothing is shown beside it, and PairOwner relies on this.
    return {id, name, label, option, "N", I::Typed, K::Unsigned32, range, 0, TextCoding::Latin1, member, note, id};
}

// A current value shown beside its maximum.
constexpr FieldEntry Current(F id, std::string_view name, std::string_view label, std::string_view option,
                            std::uint32_t S::*member, F maximum) {
    // Built from Number so that only two things differ: zero is accepted here, while the maximum's
    // range starts at kMinVitalMaximum, and the pair is the maximum. The upper bound is the fixed
    // kMaxVital, not the character's own maximum.
    FieldEntry field = Number(id, name, label, option, member, ExchangeRange{0, kMaxVital});
    field.paired = maximum;
    return field;
}

constexpr FieldEntry List(F id, std::string_view name, std::string_view label, std::string_view option,
                         std::string_view valueName, I input, FieldMember member, int entries) {
    // The range holds entry indices, so a list of 5 entries gets 0 to 4. ExchangeFieldOf adds the
    // 1 again to get back to the number of entries.
    return {id, name, label, option, valueName, input, K::ListIndex, ExchangeRange{0, entries - 1},
            0, TextCoding::Latin1, member, {}, id};
}

constexpr FieldEntry Points(F id, std::string_view name, std::string_view label, std::string_view option,
                           std::uint32_t S::*member, F box) {
    // The link runs one way, from the count to its box. The box's own entry is paired with itself,
    // and PairOwner finds the way back.
    return {id, name, label, option, "N|off", I::Points, K::Unsigned32, kPointsRange, 0, TextCoding::Latin1,
            member, "stored in the file, or off: not stored", box};
}

constexpr FieldEntry Box(F id, std::string_view name, std::string_view label, std::uint32_t S::*member) {
    // With no option and FieldInput::None the box is not set by itself: it goes with the count
    // that names it as its pair.
    return {id, name, label, {}, {}, I::None, K::CheckBox, kNoRange, 0, TextCoding::Latin1, member, {}, id};
}

// A row's position is its address: FieldOf indexes this array with the MainField value, so the
// rows have to stand in the enum's order, which InIdOrder checks. The order in which values are
// exchanged or shown is set by the separate lists below, and moving a value there needs no change
// here.
constexpr std::array<FieldEntry, kMainFieldCount> kFields = {{
    {F::FilePath, "filePath", "Filename", {}, {}, I::None, K::Text, kNoRange, 0, TextCoding::Utf8,
     &S::m_filePath, {}, F::FilePath},
    {F::Name, "name", "Name", "--name", "NAME", I::Typed, K::Text, kNoRange, kNameLimit, TextCoding::Latin1,
     &S::m_name, {}, F::Name},
    List(F::Class, "classIndex", "Class", "--class", "CLASS", I::Class, &S::m_classIndex, kClassCount),
    List(F::Title, "title", "Title", "--title", "STEP", I::Title, &S::m_title, kTitleSteps),
    List(F::Location, "location", "Location", "--location", "ACT", I::Location, &S::m_location,
         kLocationCount),
    List(F::Hardcore, "status", "Hardcore Mode", "--status", "STATUS", I::Hardcore, &S::m_status,
         kHardcoreModeCount),
    {F::Level, "level", "Level", "--level", "N", I::Typed, K::Byte, ExchangeRange{kMinLevel, kMaxLevel}, 0,
     TextCoding::Latin1, &S::m_level, "the experience follows the level", F::Level},
    Number(F::Experience, "experience", "Experience", "--experience", &S::m_experience,
           ExchangeRange{0, kMaxExperience}, "the level follows the experience"),
    Number(F::Strength, "strength", "Strength", "--strength", &S::m_strength, kAttributeRange),
    Number(F::Dexterity, "dexterity", "Dexterity", "--dexterity", &S::m_dexterity, kAttributeRange),
    Number(F::Vitality, "vitality", "Vitality", "--vitality", &S::m_vitality, kAttributeRange),
    Number(F::Energy, "energy", "Energy", "--energy", &S::m_energy, kAttributeRange),
    Current(F::Life, "life", "Life (current)", "--life", &S::m_life, F::MaxLife),
    Number(F::MaxLife, "maxLife", "Life (max)", "--max-life", &S::m_maxLife, kVitalMaximumRange),
    Current(F::Mana, "mana", "Mana (current)", "--mana", &S::m_mana, F::MaxMana),
    Number(F::MaxMana, "maxMana", "Mana (max)", "--max-mana", &S::m_maxMana, kVitalMaximumRange),
    Current(F::Stamina, "stamina", "Stamina (current)", "--stamina", &S::m_stamina, F::MaxStamina),
    Number(F::MaxStamina, "maxStamina", "Stamina (max)", "--max-stamina", &S::m_maxStamina, kVitalMaximumRange),
    // Gold has no range in the exchange: it is checked against the level's limit when left.
    Number(F::GoldPerson, "goldPerson", "Gold on person", "--gold", &S::m_goldPerson, kNoRange,
           "at most the level's limit"),
    Number(F::GoldStash, "goldStash", "Gold in stash", "--stash-gold", &S::m_goldStash, kNoRange,
           "at most the level's limit"),
    Points(F::StatPoints, "statPoints", "Stat points", "--stat-points", &S::m_statPoints, F::HasStatPoints),
    Box(F::HasStatPoints, "hasStatPoints", "Stat points to allocate?", &S::m_hasStatPoints),
    Points(F::SkillPoints, "skillPoints", "Skill points", "--skill-points", &S::m_skillPoints, F::HasSkillPoints),
    Box(F::HasSkillPoints, "hasSkillPoints", "Skill points to allocate?", &S::m_hasSkillPoints),
}};

// The exchange's order, as the window has always taken its values: the level last, so that a
// refused value before it leaves the level as it was.
constexpr MainField kExchangeOrder[] = {
    F::FilePath, F::Name, F::Experience, F::Strength, F::Dexterity, F::Vitality, F::Energy, F::Stamina,
    F::MaxStamina, F::Life, F::MaxLife, F::Mana, F::MaxMana, F::GoldPerson, F::GoldStash, F::SkillPoints,
    F::StatPoints, F::HasSkillPoints, F::HasStatPoints, F::Location, F::Level,
};
// Kept up to date by their lists' handlers, not exchanged.
constexpr MainField kKeptByHandlers[] = {F::Class, F::Title, F::Hardcore};

// show --json's order, as show has always written its keys: the fields with the file's other
// values between them; the file path is where the character was read from, no value of it.
using V = FileValue;
// Plain enumerators of both enums stand here because each converts to the matching alternative of
// ShowKey. KeyName later uses that alternative to choose between the field table and
// kFileValueNames.
constexpr ShowKey kShowOrder[] = {
    F::Name, F::Hardcore, F::Class, F::Title, V::TitleItemData, F::Level, F::Location, F::Strength, F::Energy,
    F::Dexterity, F::Vitality, V::StatMask, F::HasStatPoints, F::StatPoints, F::HasSkillPoints, F::SkillPoints,
    F::Life, F::MaxLife, F::Mana, F::MaxMana, F::Stamina, F::MaxStamina, F::Experience, F::GoldPerson,
    F::GoldStash, V::GoldOverLimit, V::SkillLevels, V::ItemList, V::ItemCount, V::SocketedCount, V::ItemListEnd,
    V::VitalsPos, V::FileLength, V::FormatVersion, V::FileVersion, V::Groups, V::Items, V::Skills,
};
// Listing the exception lets EachFieldPlacedOnce tell a field left out on purpose from a forgotten
// one.
constexpr MainField kNotShown[] = {F::FilePath};

// The names of the file's other values, in FileValue order.
constexpr std::string_view kFileValueNames[] = {
    "titleItemData", "statMask", "goldOverLimit", kSkillLevels.name, "itemList", "itemCount", "socketedCount",
    "itemListEnd", "vitalsPos", "fileLength", "formatVersion", "fileVersion", kItemCounts.name, "items", "skills",
};
// Only the number of names is checked, not their order. KeyName indexes the array by FileValue, so
// a new value's name has to go in at the same position as its enumerator.
static_assert(std::size(kFileValueNames) == std::size_t(V::Skills) + 1, "every FileValue has its name");

// Works for both kinds of list, since a MainField converts to a MainField or to a ShowKey. Two
// ShowKeys are equal only if they hold the same alternative, so F::FilePath and V::TitleItemData,
// both 0, are not confused.
template <typename Key, std::size_t N>
constexpr int Places(const Key (&order)[N], MainField field) {
    int places = 0;
    for (const Key& key : order) places += key == Key(field);
    return places;
}

// Every field of the table once in each order: in the exchange or kept by its handler; shown
// or, the file path, not.
constexpr bool EachFieldPlacedOnce() {
    // Each sum has to be exactly 1: a forgotten field gives 0, and one listed twice, or in both
    // lists of a pair, gives 2. F::Class, for example, counts 0 in the exchange order and 1 among
    // the kept ones.
    for (const FieldEntry& field : kFields) {
        if (Places(kExchangeOrder, field.id) + Places(kKeptByHandlers, field.id) != 1) return false;
        if (Places(kShowOrder, field.id) + Places(kNotShown, field.id) != 1) return false;
    }
    return true;
}
static_assert(EachFieldPlacedOnce(),
              "every field has its place in kExchangeOrder (or kKeptByHandlers) and in kShowOrder (or kNotShown)");

// The exchange holds each member as the field's kind says (the class, title and hardcore
// lists, kept by their handlers over a byte, are not exchanged).
constexpr bool FitsItsKind(const FieldEntry& field) {
    // The numbers below are positions in the FieldMember variant: 0 text, 1 unsigned 32-bit, 2
    // byte, 3 signed 32-bit, 4 byte part. Reordering the variant's alternatives means changing
    // them too.
    const std::size_t held = field.member.index();  // FieldMember's order
    switch (field.kind) {
    case K::Text: return held == 0;
    case K::Unsigned32:
    case K::CheckBox: return held == 1;
    // A byte may be a member of its own or part of a block; ByteOf resolves both to a reference.
    case K::Byte: return held == 2 || held == 4;
    case K::Signed:
    case K::ListIndex: return held == 3;
    }
    return false;
}
constexpr bool EachExchangedFieldFits() {
    // Walks the exchange order rather than the whole table, because a list kept over a byte would
    // fail the ListIndex case, which wants a signed 32-bit member.
    for (const MainField id : kExchangeOrder)
        if (!FitsItsKind(kFields[std::size_t(id)])) return false;
    return true;
}
static_assert(EachExchangedFieldFits(), "every exchanged field's member fits the kind it is declared with");

constexpr bool InIdOrder() {
    // Compares each row's id with its index, so two swapped rows stop the build instead of making
    // FieldOf return the wrong entry.
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if (std::size_t(kFields[i].id) != i) return false;
    return true;
}

std::string Entry(std::span<const std::string_view> names, std::int64_t index, std::string_view none) {
    // The sign is tested before the cast, as -1 would turn into a huge std::size_t. With 5 names,
    // indices 0 to 4 give a name, while -1 and 5 give `none`.
    return index >= 0 && std::size_t(index) < names.size() ? std::string(names[std::size_t(index)]) : std::string(none);
}

}  // namespace

const std::array<FieldEntry, kMainFieldCount>& MainFields() {
    static_assert(InIdOrder(), "the table lists the fields in MainField order");
    return kFields;
}

std::span<const MainField> ExchangeOrder() { return kExchangeOrder; }

// The index is not checked, so `field` has to be a real enumerator. A number from outside goes
// through FieldOfKey first, which refuses those beyond the table.
const FieldEntry& FieldOf(MainField field) { return kFields[std::size_t(field)]; }

const FieldEntry* PairOwner(MainField field) {
    // Entries without a partner name themselves as their pair, so the id test is needed to keep a
    // field from being its own owner. MaxLife gives the Life entry, HasStatPoints the StatPoints
    // entry, and Life gives null.
    const auto it = std::find_if(kFields.begin(), kFields.end(),
                                 [&](const FieldEntry& f) { return f.paired == field && f.id != field; });
    return it == kFields.end() ? nullptr : &*it;
}

bool SwitchedWithLoad(const FieldEntry& field) {
    const FieldEntry* owner = PairOwner(field.id);
    // Having an owner is not enough to exclude a field: MaxLife is owned by Life, which is typed,
    // and is still switched. HasSkillPoints is owned by a Points field and is not.
    return field.input != I::Points && !(owner && owner->input == I::Points);
}

std::span<const ShowKey> ShowOrder() { return kShowOrder; }

std::string_view KeyName(const ShowKey& key) {
    if (const auto* field = std::get_if<MainField>(&key)) return FieldOf(*field).name;
    return kFileValueNames[std::size_t(std::get<FileValue>(key))];
}

namespace {

template <typename T>
T& MemberOf(const FieldEntry& field, S& s) {
    // std::get throws std::bad_variant_access if the entry holds another member type. For the
    // exchanged fields FitsItsKind rules that out at compile time.
    return s.*std::get<T S::*>(field.member);
}

std::uint8_t& ByteOf(const FieldEntry& field, S& s) {
    // The part is tried first because it is a function to call, not a member pointer that MemberOf
    // could apply.
    if (const auto* part = std::get_if<BytePart>(&field.member)) return (*part)(s);
    return MemberOf<std::uint8_t>(field, s);
}

}  // namespace

std::int64_t FieldNumber(const FieldEntry& field, const CharacterState& state) {
    // Reading only: a part is found through the same function that writes it.
    S& s = const_cast<S&>(state);
    // 64 signed bits hold every value of the unsigned and the signed 32-bit members, so 4294967295
    // and -1 both come through unchanged.
    return std::visit([&](auto member) -> std::int64_t {
        using M = decltype(member);
        // The branches have to be `if constexpr`: a string member has no conversion to a number,
        // and the last branch would not compile for it.
        if constexpr (std::is_same_v<M, std::string S::*>) return 0;
        else if constexpr (std::is_same_v<M, BytePart>) return member(s);
        else return std::int64_t(s.*member);
    }, field.member);
}

const std::string& FieldTextMember(const FieldEntry& field, const CharacterState& state) {
    return state.*std::get<std::string S::*>(field.member);
}

std::string ShownValue(const FieldEntry& field, const CharacterState& s) {
    // For the two text fields this is 0 and goes unused, as their cases below return the text
    // itself.
    const std::int64_t number = FieldNumber(field, s);
    switch (field.id) {
    case F::FilePath: return s.m_filePath;
    case F::Name: return Latin1ToUtf8(s.m_name);
    case F::Class: return Entry(kClassNames, number, "unknown");
    case F::Location: return Entry(kLocationNames, number, "none");
    // The entry is worked out from the status byte, so the plain member number is not used as an
    // index here.
    case F::Hardcore: return Entry(kHardcoreModeNames, LoadedHardcoreEntry(s.m_status), "no entry of the list");
    case F::Title: {
        // The title's text depends on class and status as well as on the title value, so changing
        // either can change it. A negative group has no row in TitleTable and shows as "none".
        const int group = TitleGroup(s.m_classIndex, s.m_status);
        return group < 0 ? "none" : std::string(TitleTable[std::size_t(group)][std::size_t(TitleStep(s.m_title))]);
    }
    default: break;
    }
    // Any number other than 0 reads as "yes".
    if (field.kind == K::CheckBox) return number ? "yes" : "no";
    return std::to_string(number);
}

// "Life (max)" is cut at position 4 and gives "Life". Without " (" find returns npos, and substr
// then keeps the whole label.
std::string RowLabel(const FieldEntry& field) { return std::string(field.label.substr(0, field.label.find(" ("))); }

std::string RangeText(const ExchangeRange& range) {
    return std::to_string(range.low) + "-" + std::to_string(range.high);
}

ExchangeField ExchangeFieldOf(const FieldEntry& field, CharacterState& s, int controlId) {
    // The kind decides; FitsItsKind has checked each exchanged member against it.
    switch (field.kind) {
    case K::Text: return TextField(controlId, MemberOf<std::string>(field, s), field.maxChars, field.coding);
    case K::Unsigned32: return Unsigned32Field(controlId, MemberOf<std::uint32_t>(field, s), field.range);
    case K::CheckBox: return CheckField(controlId, MemberOf<std::uint32_t>(field, s));
    case K::Byte: return ByteField(controlId, ByteOf(field, s), field.range);
    case K::Signed: return SignedField(controlId, MemberOf<std::int32_t>(field, s), field.range);
    // The range is read without a test, so every ListIndex entry has to have one; List always sets
    // it.
    case K::ListIndex: return ListField(controlId, MemberOf<std::int32_t>(field, s), int(field.range->high + 1));
    }
    return {};
}

}  // namespace kestrune
