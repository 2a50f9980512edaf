#include "saving/SaveRoad.h"

#include <optional>

#include "messages/Captions.h"
#include "saving/ChangedOnDisk.h"
#include "saving/SaveMessages.h"
#include "saving/SaveNames.h"

namespace kestrune {

namespace {

namespace m = messages;

std::string CharacterNameOf(const std::string& path) { return CutAtLast(FileNameOfPath(path), '.'); }

// The loaded file at `path` as the save last knew it (`known`: as read, or as the player agreed
// to write over it). False when the save stops: the file has changed and the player did not
// choose to write over it (or nobody could be asked). A file gone since is not asked about:
// `known` becomes nothing a file can be, and the plan made again says it is gone.
bool StillAsKnown(FileServices& files, SaveDialogs& dialogs, const SavePlan& plan, const std::string& path,
                  FileIdentity& known, SaveResult& result) {
    FileIdentity now;
    switch (LookAgain(files, path, known, &now)) {
    case DiskLook::Unchanged: return true;
    case DiskLook::Gone: known = FileIdentity{}; return true;
    case DiskLook::Changed: break;
    }
    const Notice refusal{m::WithLine(m::Format(m::kChangedSinceRead, {path}), plan.consequence),
                         std::string(captions::kFileError), MessageIcon::Error};
    switch (dialogs.AskChangedOnDisk(ChangedOnDiskQuestion(path, WriteOverLoaded::Save), refusal)) {
    case ChangedFileAnswer::WriteOver:
        known = now;
        return true;
    case ChangedFileAnswer::Reload:
        result.reloadChosen = true;
        return false;
    case ChangedFileAnswer::Cancel:
        return false;
    }
    return false;
}

// The question asked before `plan` is carried out, for what its road does (in place: the backup
// made; a rename: the files copied, the old ones left; a file replaced elsewhere: its backup);
// none for a new file written elsewhere, whose name the player has just chosen.
std::optional<std::string> SaveQuestion(const SavePlan& plan, const CharacterState& state) {
    switch (plan.road) {
    case SaveRoadKind::InPlace:
        return std::string(m::kSaveQuestion);
    case SaveRoadKind::Rename: {
        const std::string newName = CharacterNameOf(plan.target);
        return m::Format(m::kRenameQuestion, {newName, newName, CharacterNameOf(state.m_filePath)});
    }
    case SaveRoadKind::Out:
        if (plan.backup.empty()) return std::nullopt;
        return m::Format(m::kOutReplaceQuestion, {plan.target, plan.backup});
    case SaveRoadKind::StandardOutput:
        break;
    }
    return std::nullopt;
}

}  // namespace

SaveResult SaveCharacter(CharacterState& state, FileServices& files, SaveDialogs& dialogs, const SaveTarget& target) {
    SaveResult result;
    if (!state.loaded()) return result;
    SavePlan plan = PlanSave(state, files, target);
    if (plan.refused() || plan.road == SaveRoadKind::StandardOutput) {
        result.outcome = CarryOutSave(plan, files, dialogs);  // says the refusal
        return result;
    }

    // The loaded file counts when the save replaces it or copies it under a new name.
    const std::string& loaded = state.m_filePath;
    const bool watched =
        target.loadedIdentity && (target.kind == SaveTarget::Kind::CharacterFile || files.SameFile(plan.target, loaded));
    const bool counted = target.kind == SaveTarget::Kind::CharacterFile;
    SaveChanges changes;
    FileIdentity known = target.loadedIdentity.value_or(FileIdentity{});
    // A look at the loaded file. When the player agreed to write over what it has become (or it
    // is gone), whatever changed it may have made other files too (the tool's own backup, say):
    // the plan is made again for the folder as it is now, and the changes are counted against
    // that file.
    const auto lookAgain = [&]() {
        const FileIdentity before = known;
        if (!StillAsKnown(files, dialogs, plan, loaded, known, result)) return false;
        if (known == before) return true;
        plan = PlanSave(state, files, target);
        if (plan.refused()) {
            result.outcome = CarryOutSave(plan, files, dialogs);
            return false;
        }
        if (counted) changes = ChangesOfSave(files, state);
        return true;
    };
    if (watched && !lookAgain()) return result;

    // What the save changes in the character file, as the question lists it and the report counts it.
    if (counted) changes = ChangesOfSave(files, state);
    if (const auto question = SaveQuestion(plan, state)) {
        if (!dialogs.AskBeforeReplacing(*question, std::string(captions::kWarning), changes.details)) {
            result.outcome = SaveOutcome::Declined;
            return result;
        }
        // The game may have saved while the question was on the screen.
        if (watched && !lookAgain()) return result;
    }
    // What was counted is what is replaced: a file that changes after this last look is not
    // written over (CarryOutSave looks once more right before it puts the new file in place).
    if (watched && plan.road != SaveRoadKind::Rename) plan.unchangedSince = known;
    if (plan.road == SaveRoadKind::InPlace)
        plan.report.text = m::WithLine(plan.report.text, ChangeCountLine(changes));

    result.outcome = CarryOutSave(plan, files, dialogs);
    if (result.outcome == SaveOutcome::Saved || result.outcome == SaveOutcome::Renamed) result.written = plan.target;
    return result;
}

}  // namespace kestrune
