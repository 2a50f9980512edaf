#include "saving/CarryOutSave.h"

#include <string>
#include <vector>

#include "messages/Captions.h"
#include "saving/ChangedOnDisk.h"
#include "saving/CopySaveFile.h"
#include "saving/SaveMessages.h"
#include "saving/SaveNames.h"

namespace kestrune {

namespace {

namespace m = messages;

// The plan's consequence, once the files this attempt made are removed again; the names of
// those that could not be removed are added.
std::string Undo(FileServices& files, const SavePlan& plan, const std::vector<std::string>& made) {
    std::string left;
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        if (files.DeleteFile(*it).ok()) continue;
        if (!left.empty()) left += ", ";
        left += *it;
    }
    return left.empty() ? plan.consequence : m::WithLine(plan.consequence, m::Format(m::kNotRemoved, {left}));
}

void TellFailure(SaveDialogs& dialogs, const std::string& text) {
    dialogs.Tell(text, std::string(captions::kFileError), MessageIcon::Error);
}

}  // namespace

SaveOutcome CarryOutSave(const SavePlan& plan, FileServices& files, SaveDialogs& dialogs) {
    if (plan.refusal) {
        dialogs.Tell(plan.refusal->text, plan.refusal->caption, plan.refusal->icon);
        return SaveOutcome::Stopped;
    }
    if (plan.road == SaveRoadKind::StandardOutput) return SaveOutcome::Stopped;
    if (plan.road == SaveRoadKind::InPlace)
        files.RemoveLeftoverTempFiles(FolderOfPath(plan.target), SaveBaseName(plan.target));

    // The copies never overwrite (a name taken since the plan was made fails the copy).
    std::vector<std::string> made;
    for (const PlannedCopy& copy : plan.copies) {
        const FileResult copied = files.CopyToNewFile(copy.source, copy.destination);
        if (!copied.ok()) {
            TellFailure(dialogs, m::WithLine(m::CopyFailed(copy.source, copy.destination, copied), Undo(files, plan, made)));
            return SaveOutcome::Stopped;
        }
        made.push_back(copy.destination);
    }
    if (!plan.backup.empty()) {
        if (!CopySaveFile(files, dialogs, plan.target, plan.backup, plan.consequence)) return SaveOutcome::Stopped;
        made.push_back(plan.backup);
    }

    // A file that changed since it was read (the game saved meanwhile) is not written over: the
    // look comes after the backup, right before the file is put in place.
    if (plan.unchangedSince && ChangedOnDisk(files, plan.target, *plan.unchangedSince)) {
        TellFailure(dialogs, m::WithLine(m::Format(m::kChangedSinceRead, {plan.target}), Undo(files, plan, made)));
        return SaveOutcome::Stopped;
    }
    const FileResult written = files.WriteFileAtomic(plan.target, plan.image);
    if (!written.ok()) {
        // The file is as it was, so this attempt's backup is not needed and is not left.
        TellFailure(dialogs, m::WithLine(m::WriteFailed(plan.target, written), Undo(files, plan, made)));
        return SaveOutcome::Stopped;
    }
    if (!plan.report.text.empty()) dialogs.Tell(plan.report.text, plan.report.caption, plan.report.icon);
    return plan.road == SaveRoadKind::Rename ? SaveOutcome::Renamed : SaveOutcome::Saved;
}

}  // namespace kestrune
