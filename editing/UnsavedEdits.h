#pragma once
// Whether the window holds edits that are not on disk: the file that a save would write now
// is compared with the one it would have written right after the last load or save, so every
// value counts that saving writes (the main values, skills, items, the title), and nothing
// that it does not.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "charfile/CharacterState.h"

namespace kestrune {

// The bytes a save of `state` would write (the state itself is not changed). Empty when no
// character is loaded.
std::vector<std::uint8_t> SavedForm(const CharacterState& state);

// True when `state` would save differently from `savedForm` (SavedForm at the last load or save).
bool HasUnsavedEdits(const CharacterState& state, const std::vector<std::uint8_t>& savedForm);

// The commands that drop the window's edits.
enum class DropsEdits { Close, Load, Restore };

// The question before `command` drops unsaved edits; `fileName` is the file loaded or the
// backup restored (not used for Close).
std::string UnsavedEditsQuestion(DropsEdits command, std::string_view fileName = {});

}  // namespace kestrune
