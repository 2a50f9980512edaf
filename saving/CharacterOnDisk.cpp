/*
 * Loads a character file into a fresh state, or gives the failure's text, never both.
 */
#include "saving/CharacterOnDisk.h"

#include <utility>
#include <variant>

#include "saving/LoadRoad.h"

namespace kestrune {

CharacterOnDisk LoadForComparing(FileServices& files, const std::string& path) {
    LoadedFile loaded = LoadCharacterFile(files, path);
    CharacterOnDisk result;
    if (const auto failure = FailureOf(loaded)) {
        result.problem = failure->text;
    } else {
        CharacterState state = NewCharacterState();
        // std::get throws when `loaded` holds anything but a CheckedImage, so the failure test has
        // to come first.
        ReadCharacter(state, std::get<CheckedImage>(std::move(loaded)));
        state.m_filePath = path;
        result.state = std::move(state);
    }
    return result;
}

}  // namespace kestrune
