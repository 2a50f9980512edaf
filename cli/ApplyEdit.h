#pragma once
#include "charfile/CharacterState.h"
#include "cli/SetEdits.h"

namespace kestrune::cli {

// Applies `edit` to `state` as the main window does when the user changes that field and
// leaves it: the value exchange over all fields, then the field's own check. A gold warning
// is printed and the correction goes on; a refusal (the exchange's message, a name too short,
// gold over the limit, the hardcore restriction, a skill level out of range) is printed as one
// line and false is returned.
bool ApplyEdit(CharacterState& state, const Edit& edit);

}  // namespace kestrune::cli
