// The main window's exchange table, made from the field table in its exchange order.
#include "editing/MainExchange.h"

namespace kestrune {

std::optional<MainField> FieldOfKey(int key) {
    if (key < 0 || std::size_t(key) >= kMainFieldCount) return std::nullopt;
    return MainField(key);
}

ExchangeTable MainExchange(CharacterState& state, FieldAddress address) {
    ExchangeTable table;
    for (const MainField field : ExchangeOrder())
        table.push_back(ExchangeFieldOf(FieldOf(field), state, address(field)));
    return table;
}

ControlValues ShowValues(const CharacterState& state, FieldAddress address) {
    // Showing only reads the members the table points to.
    return ShowValues(MainExchange(const_cast<CharacterState&>(state), address));
}

std::optional<ExchangeFailure> TakeValues(CharacterState& state, const ControlReader& controls,
                                          FieldAddress address) {
    return TakeValues(MainExchange(state, address), controls);
}

}  // namespace kestrune
