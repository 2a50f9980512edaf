#pragma once
// What a save will do, decided once, before anything is written, from the character as loaded
// and edited (its path, its image, the working state), where the caller wants it written and
// what the folder holds: the road, the file that receives the rebuilt character, the backup
// made first, the files copied, or the refusal with its message. The window and the tool carry
// a plan out (CarryOutSave.h), the tool's dry run prints it; nothing else decides any of it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charfile/CharacterState.h"
#include "messages/Notice.h"
#include "saving/FileIdentity.h"
#include "saving/FileServices.h"

namespace kestrune {

// Where the caller wants the rebuilt character.
struct SaveTarget {
    enum class Kind {
        CharacterFile,   // the loaded file (after a backup), or its files under a new name
        File,            // kestrune-cli set --out PATH
        StandardOutput,  // kestrune-cli set --out -
    };
    Kind kind = Kind::CharacterFile;
    std::string path;    // File: the path given
    bool force = false;  // File: a file that exists there may be replaced, after a backup
    // The character file as it was read, when the caller read it moments ago in one run (the
    // tool): saving in place looks again right before it puts the new file there.
    std::optional<FileIdentity> loadedIdentity;
};

enum class SaveRoadKind {
    InPlace,         // backup, then the character file replaced
    Rename,          // the character's files copied under the new name, the new file written
    Out,             // the rebuilt file put at another path (after a backup of what it replaces)
    StandardOutput,  // the rebuilt file on standard output
};

struct PlannedCopy {
    std::string source;
    std::string destination;  // a name that is free in its folder
};

struct SavePlan {
    SaveRoadKind road = SaveRoadKind::InPlace;
    // When set nothing is done: this is said instead (the other members may be partly filled).
    std::optional<Notice> refusal;
    std::vector<std::uint8_t> image;  // the rebuilt character
    std::string target;               // the file put in place with `image` ("" on standard output)
    std::string through;              // Out: the --out path when it is a link to `target`
    std::string backup;               // a copy of `target` made first ("" when none)
    std::vector<PlannedCopy> copies;  // Rename: the map files as found, the key file, the character file
    Notice report;                    // said once it is done (no text: nothing is said)
    std::string consequence;          // the last line of a failure's report: what was left as it was
    std::optional<FileIdentity> unchangedSince;  // InPlace: what `target` must still be when it is replaced

    bool refused() const { return refusal.has_value(); }
};

// The plan for saving `state` (loaded from state.m_filePath) to `target`. The rebuild happens
// here, so the state changes as WriteCharacter changes it (m_title, the stats mask,
// m_layoutShift). The folder is only looked at, never changed.
SavePlan PlanSave(CharacterState& state, FileServices& files, const SaveTarget& target = {});

}  // namespace kestrune
