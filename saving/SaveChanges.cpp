/*
 * Compares the working state with the character file on disk and turns the differences into text
 * and a count. The comparison has to run before a save replaces the file; the count line is then
 * made from the stored result, without reading the file again.
 */
#include "saving/SaveChanges.h"

#include "editing/ChangeList.h"
#include "saving/CharacterOnDisk.h"
#include "saving/SaveMessages.h"

namespace kestrune {

SaveChanges ChangesOfSave(FileServices& files, const CharacterState& state) {
    namespace m = messages;
    const CharacterOnDisk onDisk = LoadForComparing(files, state.m_filePath);
    SaveChanges result;
    if (!onDisk.state) {
        // `count` stays unset here, which marks the changes as unknown rather than as none.
        result.details = m::Format(m::kChangesUnknown, {state.m_filePath, onDisk.problem});
        return result;
    }
    const std::vector<Change> changes = ListChangesOfSave(*onDisk.state, state);
    result.count = changes.size();
    for (const Change& change : changes) {
        if (!result.details.empty()) result.details += '\n';
        result.details += ChangeLine(change);
    }
    if (changes.empty()) result.details = m::kNothingChanged;
    return result;
}

std::string ChangeCountLine(const SaveChanges& changes) {
    namespace m = messages;
    // Unset gives an empty line, while a count of 0 gives a sentence of its own.
    if (!changes.count) return {};
    if (*changes.count == 0) return std::string(m::kNoValueChanged);
    if (*changes.count == 1) return std::string(m::kOneValueChanged);
    return m::Format(m::kValuesChanged, {std::to_string(*changes.count)});
}

}  // namespace kestrune
