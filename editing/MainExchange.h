#pragma once
// The value exchange of the main window: the field table's fields bound to their controls, in
// the order that matters (a failing field ends the exchange and later fields are not taken),
// and the two directions over it.
#include <optional>

#include "charfile/CharacterState.h"
#include "exchange/Exchange.h"

namespace kestrune {

// The main window's exchange over `state`, in its order. The fields point into `state`.
ExchangeTable MainExchange(CharacterState& state);

// Members to controls: numbers in decimal without separators; a check value other than 0, 1
// or 2 shows as 0; the location list selects entry m_location (none unless it is one).
ControlValues ShowValues(const CharacterState& state);

// Controls to members, every field in order; stops at the first failure and returns it.
std::optional<ExchangeFailure> TakeValues(CharacterState& state, const ControlReader& controls);

}  // namespace kestrune
