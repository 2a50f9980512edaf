/*
 * Detects unsaved edits by rebuilding the bytes a save would write and comparing them with those
 * kept from the last load or save, and words the question asked before edits are dropped.
 */
#include "editing/UnsavedEdits.h"

#include "charfile/WriteCharacter.h"
#include "editing/MainMessages.h"
#include "messages/MessageFormat.h"

namespace kestrune {

std::vector<std::uint8_t> SavedForm(const CharacterState& state) {
    // An unloaded state compares equal to an empty saved form, so it counts as having no edits.
    if (!state.loaded()) return {};
    CharacterState copy = state;  // the rebuild sets the title, the mask and the shift
    return WriteCharacter(copy);
}

std::string UnsavedEditsQuestion(DropsEdits command, std::string_view fileName) {
    const std::string_view line = command == DropsEdits::Close  ? messages::kSaveBeforeClosing
                                  : command == DropsEdits::Load ? messages::kSaveBeforeLoading
                                                                : messages::kSaveBeforeRestoring;
    return std::string(messages::kUnsavedEdits) + "\n" + messages::Format(line, {fileName});
}

bool HasUnsavedEdits(const CharacterState& state, const std::vector<std::uint8_t>& savedForm) {
    return SavedForm(state) != savedForm;
}

}  // namespace kestrune
