#pragma once
// Carrying out a save plan (SavePlan.h) through the file services.
#include "saving/FileServices.h"
#include "saving/SaveDialogs.h"
#include "saving/SavePlan.h"

namespace kestrune {

enum class SaveOutcome {
    Declined,  // the question was answered No: nothing was written
    Saved,     // backup made (when the plan has one), the rebuilt file put in place
    Renamed,   // the character's files copied under the new name, the new file written
    Stopped,   // a refusal or failure was reported; nothing that was there has changed
};

// Does what `plan` says, in its order, holding the character file (FileServices::HoldForSave)
// throughout: a look at the file to be replaced (when the plan knows what it must still be),
// the copies of a rename, or the backup, then the rebuilt file put in place after a last look;
// then says the plan's report. A refused plan is said and nothing
// is done. When a step fails, the files this attempt made (the rename's copies, the backup)
// are removed again and the failure is said with the plan's consequence as its last line. A
// plan for standard output has nothing to do here: its caller writes the image.
SaveOutcome CarryOutSave(const SavePlan& plan, FileServices& files, SaveDialogs& dialogs);

}  // namespace kestrune
