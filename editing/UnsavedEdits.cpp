#include "editing/UnsavedEdits.h"

#include "charfile/WriteCharacter.h"

namespace kestrune {

std::vector<std::uint8_t> SavedForm(const CharacterState& state) {
    if (!state.loaded()) return {};
    CharacterState copy = state;  // the rebuild sets the title, the mask and the shift
    return WriteCharacter(copy);
}

bool HasUnsavedEdits(const CharacterState& state, const std::vector<std::uint8_t>& savedForm) {
    return SavedForm(state) != savedForm;
}

}  // namespace kestrune
