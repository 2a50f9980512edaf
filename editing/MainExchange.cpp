// The main window's exchange table.
#include "editing/MainExchange.h"

#include "resources/Template106Ids.h"
#include "tables/CharacterNames.h"
#include "tables/ExperienceTable.h"
#include "tables/StatLimits.h"

namespace kestrune {

namespace {

constexpr ExchangeRange kAttributeRange{kMinAttribute, kMaxAttribute};
constexpr ExchangeRange kCurrentVitalRange{0, kMaxVital};
constexpr ExchangeRange kVitalMaximumRange{kMinVitalMaximum, kMaxVital};
constexpr ExchangeRange kPointsRange{kMinPoints, kMaxPoints};

}  // namespace

ExchangeTable MainExchange(CharacterState& s) {
    namespace c = ids106;
    return {
        TextField(c::kFilePath, s.m_filePath, 0, TextCoding::Utf8),
        TextField(c::kName, s.m_name, kNameLimit),
        Unsigned32Field(c::kExperience, s.m_experience, ExchangeRange{0, kMaxExperience}),
        Unsigned32Field(c::kStrength, s.m_strength, kAttributeRange),
        Unsigned32Field(c::kDexterity, s.m_dexterity, kAttributeRange),
        Unsigned32Field(c::kVitality, s.m_vitality, kAttributeRange),
        Unsigned32Field(c::kEnergy, s.m_energy, kAttributeRange),
        Unsigned32Field(c::kStamina, s.m_stamina, kCurrentVitalRange),
        Unsigned32Field(c::kMaxStamina, s.m_maxStamina, kVitalMaximumRange),
        Unsigned32Field(c::kLife, s.m_life, kCurrentVitalRange),
        Unsigned32Field(c::kMaxLife, s.m_maxLife, kVitalMaximumRange),
        Unsigned32Field(c::kMana, s.m_mana, kCurrentVitalRange),
        Unsigned32Field(c::kMaxMana, s.m_maxMana, kVitalMaximumRange),
        Unsigned32Field(c::kGoldPerson, s.m_goldPerson),  // gold is checked when the field is left
        Unsigned32Field(c::kGoldStash, s.m_goldStash),
        Unsigned32Field(c::kSkillPointsEdit, s.m_skillPoints, kPointsRange),
        Unsigned32Field(c::kStatPointsEdit, s.m_statPoints, kPointsRange),
        CheckField(c::kSkillPointsBox, s.m_hasSkillPoints),
        CheckField(c::kStatPointsBox, s.m_hasStatPoints),
        ListField(c::kLocationList, s.m_location, kLocationCount),
        ByteField(c::kLevel, s.m_level, ExchangeRange{kMinLevel, kMaxLevel}),
    };
}

ControlValues ShowValues(const CharacterState& state) {
    // Showing only reads the members the table points to.
    return ShowValues(MainExchange(const_cast<CharacterState&>(state)));
}

std::optional<ExchangeFailure> TakeValues(CharacterState& state, const ControlReader& controls) {
    return TakeValues(MainExchange(state), controls);
}

}  // namespace kestrune
