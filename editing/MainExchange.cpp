// The main window's exchange table, made from the field table.
#include "editing/MainExchange.h"

#include "editing/MainFields.h"
#include "resources/Template106FieldIds.h"

namespace kestrune {

namespace {

// The order in which the exchange takes the fields. The class, title and hardcore lists are
// not exchanged: their handlers keep their members up to date.
constexpr MainField kExchangeOrder[] = {
    MainField::FilePath, MainField::Name, MainField::Experience, MainField::Strength, MainField::Dexterity,
    MainField::Vitality, MainField::Energy, MainField::Stamina, MainField::MaxStamina, MainField::Life,
    MainField::MaxLife, MainField::Mana, MainField::MaxMana, MainField::GoldPerson, MainField::GoldStash,
    MainField::SkillPoints, MainField::StatPoints, MainField::HasSkillPoints, MainField::HasStatPoints,
    MainField::Location, MainField::Level,
};

}  // namespace

ExchangeTable MainExchange(CharacterState& state) {
    ExchangeTable table;
    for (const MainField field : kExchangeOrder)
        table.push_back(ExchangeFieldOf(FieldOf(field), state, ids106::ControlOf(field)));
    return table;
}

ControlValues ShowValues(const CharacterState& state) {
    // Showing only reads the members the table points to.
    return ShowValues(MainExchange(const_cast<CharacterState&>(state)));
}

std::optional<ExchangeFailure> TakeValues(CharacterState& state, const ControlReader& controls) {
    return TakeValues(MainExchange(state), controls);
}

}  // namespace kestrune
