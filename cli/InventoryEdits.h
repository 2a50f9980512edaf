#pragma once
#include "charfile/CharacterState.h"
#include "cli/SetEdits.h"

namespace kestrune::cli {

// Applies one inventory edit: its text read once into the rules' request
// (editing/InventoryOperations.h), run as one opening of the inventory dialog, the user's
// answers being Yes, then OK (the rows and socket boxes are written into the records
// and the records handed back). A refusal (a disabled control, an unknown type, one of the
// dialog's own messages) is printed as one line and false is returned; the character is then
// unchanged. The conversion report goes to stdout, a Belt refusal is printed as a warning.
bool ApplyInventoryEdit(CharacterState& state, const Edit& edit);

}  // namespace kestrune::cli
