// The roads of a save, decided in the order in which their checks were always made, so that a
// save refuses with the same message as before. Every name a plan uses is formed from the
// loaded file's base name and the new name inside the loaded file's folder (or from --out's
// path): neither a folder name nor the new name can send a copy anywhere else. All
// destinations are judged before the first copy, so a rename makes the whole new set or none.
#include "saving/SavePlan.h"

#include <utility>

#include "charfile/ReadCharacter.h"
#include "charfile/WriteCharacter.h"
#include "messages/Captions.h"
#include "saving/BackupNames.h"
#include "saving/SaveMessages.h"
#include "saving/SaveNames.h"
#include "saving/TakenNames.h"
#include "tables/AsciiCase.h"

namespace kestrune {

namespace {

namespace m = messages;

void Refuse(SavePlan& plan, std::string text, std::string_view caption = captions::kFileError,
            MessageIcon icon = MessageIcon::Error) {
    plan.refusal = Notice{std::move(text), std::string(caption), icon};
}

// The rebuilt image, unless it would be longer than the largest file the editor loads (a save
// must never leave a file that cannot be loaded again).
bool Rebuild(SavePlan& plan, CharacterState& state) {
    plan.image = WriteCharacter(state);
    if (plan.image.size() <= kMaxFileSize) return true;
    Refuse(plan, m::Format(m::kRebuiltTooLong, {std::to_string(plan.image.size()), std::to_string(kMaxFileSize)}));
    return false;
}

// The listing of `folder`, or a refusal when it cannot be read.
bool Listed(SavePlan& plan, const FolderNames& names) {
    if (names.listed().ok()) return true;
    Refuse(plan, m::WithLine(m::SearchFailed(names.folder(), names.listed()),
                             plan.consequence));
    return false;
}

bool Writable(SavePlan& plan, FileServices& files, const std::string& path, std::string_view shown) {
    const FileResult writable = files.CheckWritable(path);
    if (writable.ok()) return true;
    Refuse(plan, m::WithLine(m::WriteFailed(shown, writable), plan.consequence));
    return false;
}

// A numbered backup of `path`, the file about to be replaced, and the report that names it.
bool PlanBackup(SavePlan& plan, const FolderNames& names, const std::string& path) {
    const auto backup = NextBackupFileName(names, path);
    if (!backup) {
        Refuse(plan, m::WithLine(m::Format(m::kNoBackupName, {path}), plan.consequence));
        return false;
    }
    plan.backup = *backup;
    plan.report = {m::Format(m::kBackupCreated, {*backup}), std::string(captions::kSaveGameBackup), MessageIcon::None};
    return true;
}

void PlanInPlace(SavePlan& plan, CharacterState& state, FileServices& files, const SaveTarget& target) {
    const std::string& path = state.m_filePath;
    plan.road = SaveRoadKind::InPlace;
    plan.target = path;
    plan.consequence = m::kCharacterFileUnchanged;
    plan.unchangedSince = target.loadedIdentity;
    if (!Rebuild(plan, state)) return;
    // A file that may not be written (or is no regular file) gets no backup either.
    if (!Writable(plan, files, path, path)) return;
    const FolderNames names(files, FolderOfPath(path));
    if (Listed(plan, names)) PlanBackup(plan, names, path);
}

void PlanRename(SavePlan& plan, CharacterState& state, FileServices& files) {
    plan.road = SaveRoadKind::Rename;
    plan.consequence = m::kNothingRenamed;
    if (const auto problem = NameFileProblem(state.m_name)) {
        Refuse(plan, *problem, captions::kError, MessageIcon::Exclamation);
        return;
    }
    const std::string folder = FolderOfPath(state.m_filePath);
    const std::string oldBase = SaveBaseName(state.m_filePath);
    const std::string newBase = NameAsFileText(state.m_name);

    std::vector<std::string> mapFiles;
    // Old.ma* in any letter case, as the game's folder under Wine matches it (Old.MA0 too); the
    // base name is taken literally: a '*' or '?' in it must not reach other characters.
    if (const FileResult found = files.FindFiles(folder, "*", mapFiles); !found.ok()) {
        Refuse(plan, m::SearchFailed(folder, found));
        return;
    }
    const std::string mapStart = oldBase + ".ma";
    std::erase_if(mapFiles, [&](const std::string& name) {
        return !SameIgnoringAsciiCase(std::string_view(name).substr(0, mapStart.size()), mapStart);
    });
    if (mapFiles.empty()) {
        Refuse(plan, std::string(m::kNoMapFiles), captions::kFindFileError, MessageIcon::None);
        return;
    }

    // The map files in the order found (Old.ma0 -> New.ma0), the key file, the character file.
    for (const std::string& name : mapFiles)
        plan.copies.push_back({JoinPath(folder, name), JoinPath(folder, newBase + name.substr(oldBase.size()))});
    plan.copies.push_back({JoinPath(folder, oldBase + ".key"), JoinPath(folder, newBase + ".key")});
    plan.target = JoinPath(folder, newBase + ".d2s");
    plan.copies.push_back({state.m_filePath, plan.target});

    const FolderNames names(files, folder);
    if (!Listed(plan, names)) return;
    for (const PlannedCopy& copy : plan.copies) {
        if (names.Taken(FileNameOfPath(copy.destination))) {
            Refuse(plan, m::Format(m::kAlreadyExists, {CutAtLast(FileNameOfPath(copy.destination), '.')}),
                   captions::kWarning);
            return;
        }
    }
    PlannedCopy& key = plan.copies[plan.copies.size() - 2];
    const auto keyFile = names.Holder(FileNameOfPath(key.source));
    if (!keyFile) {
        Refuse(plan, m::WithLine(m::Format(m::kNoKeyFile, {key.source}), plan.consequence));
        return;
    }
    key.source = *keyFile;
    // The new character file is a copy of the old one, with its permissions, before the rebuilt
    // character is written into it: an old file that may not be written gives a new one too.
    if (!Writable(plan, files, plan.target, plan.target) || !Writable(plan, files, state.m_filePath, plan.target) ||
        !Rebuild(plan, state))
        return;
    plan.report = {m::Format(m::kCharacterCreated, {CutAtLast(FileNameOfPath(plan.target), '.'),
                                                     CutAtLast(FileNameOfPath(state.m_filePath), '.')}),
                   std::string(captions::kSaveGameCreate), MessageIcon::None};
}

void PlanOut(SavePlan& plan, CharacterState& state, FileServices& files, const SaveTarget& target) {
    plan.road = SaveRoadKind::Out;
    plan.consequence = m::kNothingWritten;
    if (!Rebuild(plan, state)) return;
    // A link is followed to the file it names, made when it does not exist; the link stays.
    const std::string resolved = files.ResolveLinks(target.path);
    if (resolved != target.path) plan.through = target.path;
    plan.target = resolved;
    // /dev/stdout names whatever standard output is (a pipe, a terminal, the very file it was
    // sent to): never a file to put in place.
    if (NamesOpenStream(target.path) || NamesOpenStream(resolved)) {
        Refuse(plan, m::WithLine(m::Format(m::kOutIsStream, {target.path}), plan.consequence));
        return;
    }
    if (!Writable(plan, files, resolved, target.path)) return;
    const FolderNames names(files, FolderOfPath(resolved));
    if (!Listed(plan, names)) return;
    const auto holder = names.Holder(FileNameOfPath(resolved));
    const Notice written{m::WithLine(m::Format(m::kOutWritten, {holder.value_or(resolved)}), m::kOutCharacterFileOnly),
                         std::string(captions::kSaveGameBackup), MessageIcon::None};
    if (!holder) {
        plan.report = written;
        return;
    }

    // Something of that name is there (in any letter case: then it is that file which the
    // folder gives for the name, and which is replaced).
    if (!target.force) {
        const bool itself = files.SameFile(state.m_filePath, *holder);
        Refuse(plan, m::Format(itself ? m::kOutIsCharacterFile : m::kOutExists, {target.path}));
        return;
    }
    plan.target = *holder;
    plan.consequence = m::Format(m::kFileUnchanged, {*holder});
    if (*holder != resolved && !Writable(plan, files, *holder, *holder)) return;
    if (PlanBackup(plan, names, *holder)) plan.report.text = m::WithLine(plan.report.text, written.text);
}

// Every road of the character file starts from it: one deleted or moved since it was read is
// said to be gone (not to have changed), with the ways that still save the character.
bool CharacterFileThere(SavePlan& plan, const CharacterState& state, FileServices& files) {
    FileFacts facts;
    if (files.ReadFileFacts(state.m_filePath, facts).cause != FileCause::NotFound) return true;
    Refuse(plan, m::WithLine(m::Format(m::kNoLongerExists, {state.m_filePath}), m::kNothingWritten));
    return false;
}

// A copy under another file name (Merlina copy.d2s holding Merlina) whose name was not
// changed: the rename road would write the character's files under the name inside, which
// the player never asked for (and which mostly belong to the original).
void RefuseCopyUnderAnotherName(SavePlan& plan, const CharacterState& state) {
    const std::string inside = NameAsFileText(state.m_name);
    Refuse(plan,
           m::WithLine(m::Format(m::kCopyUnderAnotherName, {FileNameOfPath(state.m_filePath), inside, inside}),
                       m::kNothingWritten),
           captions::kWarning, MessageIcon::Exclamation);
}

void PlanCharacterFile(SavePlan& plan, CharacterState& state, FileServices& files, const SaveTarget& target) {
    if (SameCharacterName(state.m_name, SaveBaseName(state.m_filePath))) {
        plan.road = SaveRoadKind::InPlace;
        if (CharacterFileThere(plan, state, files)) PlanInPlace(plan, state, files, target);
        return;
    }
    plan.road = SaveRoadKind::Rename;
    if (!CharacterFileThere(plan, state, files)) return;
    if (state.m_name == LoadedName(state))
        RefuseCopyUnderAnotherName(plan, state);
    else
        PlanRename(plan, state, files);
}

}  // namespace

SavePlan PlanSave(CharacterState& state, FileServices& files, const SaveTarget& target) {
    SavePlan plan;
    switch (target.kind) {
    case SaveTarget::Kind::CharacterFile:
        PlanCharacterFile(plan, state, files, target);
        break;
    case SaveTarget::Kind::File:
        PlanOut(plan, state, files, target);
        break;
    case SaveTarget::Kind::StandardOutput:
        plan.road = SaveRoadKind::StandardOutput;
        Rebuild(plan, state);
        break;
    }
    return plan;
}

}  // namespace kestrune
