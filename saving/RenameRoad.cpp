// The rename road. Every name is formed from the loaded file's base name and the new name
// inside the loaded file's folder, so neither a folder name nor the new name can send a copy
// anywhere else. All destinations are checked before the first copy: a rename either makes
// the whole new set or leaves nothing of it.
#include "saving/RenameRoad.h"

#include <utility>
#include <vector>

#include "messages/Captions.h"
#include "saving/SaveMessages.h"
#include "saving/SaveNames.h"
#include "saving/SaveRoad.h"

namespace kestrune {

namespace {

namespace m = messages;

struct CopyStep {
    std::string source;
    std::string destination;
};

// Removes the files this rename made; the text names those that could not be removed.
std::string Undo(FileServices& files, const std::vector<std::string>& made) {
    std::string left;
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        if (files.DeleteFile(*it).ok()) continue;
        if (!left.empty()) left += ", ";
        left += *it;
    }
    return left.empty() ? std::string(m::kNothingRenamed)
                        : m::WithLine(std::string(m::kNothingRenamed), m::Format(m::kNotRemoved, {left}));
}

}  // namespace

SaveOutcome RenameCharacter(CharacterState& state, FileServices& files, SaveDialogs& dialogs) {
    if (const auto problem = NameFileProblem(state.m_name)) {
        dialogs.Tell(*problem, std::string(captions::kError), MessageIcon::Exclamation);
        return SaveOutcome::Stopped;
    }

    const std::string folder = FolderOfPath(state.m_filePath);
    const std::string oldBase = SaveBaseName(state.m_filePath);
    const std::string newBase = NameAsFileText(state.m_name);

    std::vector<std::string> mapFiles;
    const FileResult listed = files.FindFiles(folder, oldBase + ".ma*", mapFiles);
    if (!listed.ok()) {
        dialogs.Tell(m::SearchFailed(folder.empty() ? "." : folder, listed), std::string(captions::kFileError),
                     MessageIcon::Error);
        return SaveOutcome::Stopped;
    }
    // The base name is taken literally: a '*' or '?' in it must not reach other characters.
    std::erase_if(mapFiles, [&](const std::string& name) { return name.rfind(oldBase + ".ma", 0) != 0; });
    if (mapFiles.empty()) {
        dialogs.Tell(std::string(m::kNoMapFiles), std::string(captions::kFindFileError), MessageIcon::None);
        return SaveOutcome::Stopped;
    }

    // The map files in the order found (Old.ma0 -> New.ma0), the key file, the character file.
    std::vector<CopyStep> steps;
    for (const std::string& name : mapFiles)
        steps.push_back({JoinPath(folder, name), JoinPath(folder, newBase + name.substr(oldBase.size()))});
    steps.push_back({JoinPath(folder, oldBase + ".key"), JoinPath(folder, newBase + ".key")});
    const std::string newCharacter = JoinPath(folder, newBase + ".d2s");
    steps.push_back({state.m_filePath, newCharacter});

    for (const CopyStep& step : steps) {
        if (files.Exists(step.destination)) {
            dialogs.Tell(m::Format(m::kAlreadyExists, {CutAtLast(FileNameOfPath(step.destination), '.')}),
                         std::string(captions::kWarning), MessageIcon::Error);
            return SaveOutcome::Stopped;
        }
    }

    // The copies never overwrite (a name taken meanwhile fails the copy); after a failure
    // what was made before it is removed again.
    std::vector<std::string> made;
    const auto image = RebuildForSaving(state, dialogs);
    if (!image) return SaveOutcome::Stopped;

    for (const CopyStep& step : steps) {
        const FileResult copied = files.CopyToNewFile(step.source, step.destination);
        if (!copied.ok()) {
            dialogs.Tell(m::WithLine(m::CopyFailed(step.source, step.destination, copied), Undo(files, made)),
                         std::string(captions::kFileError), MessageIcon::Error);
            return SaveOutcome::Stopped;
        }
        made.push_back(step.destination);
    }

    const FileResult written = files.WriteFileAtomic(newCharacter, *image);
    if (!written.ok()) {
        dialogs.Tell(m::WithLine(m::WriteFailed(newCharacter, written), Undo(files, made)),
                     std::string(captions::kFileError), MessageIcon::Error);
        return SaveOutcome::Stopped;
    }

    dialogs.Tell(m::Format(m::kCharacterCreated, {CutAtLast(FileNameOfPath(newCharacter), '.'),
                                                   CutAtLast(FileNameOfPath(state.m_filePath), '.')}),
                 std::string(captions::kSaveGameCreate), MessageIcon::None);
    return SaveOutcome::Renamed;
}

}  // namespace kestrune
