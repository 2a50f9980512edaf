#include "saving/CarryOutSave.h"

#include <memory>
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

// What a look at the file about to be replaced found, as the failure's first line ("" when
// it is the file that was read).
std::string LookedAt(FileServices& files, const SavePlan& plan) {
    if (!plan.unchangedSince) return {};
    switch (LookAgain(files, plan.target, *plan.unchangedSince)) {
    case DiskLook::Unchanged: return {};
    case DiskLook::Changed: return m::Format(m::kChangedSinceRead, {plan.target});
    case DiskLook::Gone: return m::Format(m::kNoLongerExists, {plan.target});
    }
    return {};
}

// The file whose hold keeps a second save of the character waiting: the one replaced, or on
// the rename road the character file copied.
const std::string& HeldFile(const SavePlan& plan) {
    return plan.road == SaveRoadKind::Rename && !plan.copies.empty() ? plan.copies.back().source : plan.target;
}

// What the steps say while they hold the file, said once they let go of it: a box on the
// screen must not keep another save waiting.
class SaidAfterwards : public SaveDialogs {
public:
    bool Ask(const std::string&, const std::string&) override { return false; }  // the steps ask nothing
    void Tell(const std::string& text, const std::string& caption, MessageIcon icon) override {
        m_said.push_back({text, caption, icon});
    }
    void SayTo(SaveDialogs& dialogs) const {
        for (const Notice& notice : m_said) dialogs.Tell(notice.text, notice.caption, notice.icon);
    }

private:
    std::vector<Notice> m_said;
};

// The steps of a plan that is not refused, holding the character file throughout.
SaveOutcome CarryOutHeld(const SavePlan& plan, FileServices& files, SaveDialogs& dialogs) {
    if (plan.road == SaveRoadKind::InPlace)
        files.RemoveLeftoverTempFiles(FolderOfPath(plan.target), SaveBaseName(plan.target));

    // Another save of the character waits until this one has ended, and then finds the file
    // changed: two saves from one read never both succeed.
    std::unique_ptr<FileServices::Hold> hold;
    if (const FileResult held = files.HoldForSave(HeldFile(plan), hold); !held.ok()) {
        TellFailure(dialogs, m::WithLine(m::WriteFailed(HeldFile(plan), held), plan.consequence));
        return SaveOutcome::Stopped;
    }
    // A file that changed since it was read (the game saved, or another save ended while this
    // one waited) is not written over, and gets no backup from this save.
    if (const std::string changed = LookedAt(files, plan); !changed.empty()) {
        TellFailure(dialogs, m::WithLine(changed, plan.consequence));
        return SaveOutcome::Stopped;
    }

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

    // The last look, once the new file is written and flushed, right before it takes the
    // name: the game may have saved during the backup.
    std::string changedMeanwhile;
    const FileResult written = files.WriteFileAtomicAfterLook(plan.target, plan.image, [&] {
        changedMeanwhile = LookedAt(files, plan);
        return changedMeanwhile.empty() ? FileResult::Success() : FileResult{FileCause::SharingViolation, changedMeanwhile};
    });
    if (!written.ok()) {
        // The file is as it was, so this attempt's backup is not needed and is not left.
        const std::string failure = changedMeanwhile.empty() ? m::WriteFailed(plan.target, written) : changedMeanwhile;
        TellFailure(dialogs, m::WithLine(failure, Undo(files, plan, made)));
        return SaveOutcome::Stopped;
    }
    if (!plan.report.text.empty()) dialogs.Tell(plan.report.text, plan.report.caption, plan.report.icon);
    return plan.road == SaveRoadKind::Rename ? SaveOutcome::Renamed : SaveOutcome::Saved;
}

}  // namespace

SaveOutcome CarryOutSave(const SavePlan& plan, FileServices& files, SaveDialogs& dialogs) {
    if (plan.refusal) {
        dialogs.Tell(plan.refusal->text, plan.refusal->caption, plan.refusal->icon);
        return SaveOutcome::Stopped;
    }
    if (plan.road == SaveRoadKind::StandardOutput) return SaveOutcome::Stopped;
    SaidAfterwards said;
    const SaveOutcome outcome = CarryOutHeld(plan, files, said);
    said.SayTo(dialogs);
    return outcome;
}

}  // namespace kestrune
