// Saving for kestrune-cli: the editor's own saving road with its question answered yes, or,
// with --out, the rebuilt file put in place at another path.
#include "cli/CliSave.h"

#include "messages/Captions.h"
#include "saving/SaveMessages.h"
#include "saving/SaveRoad.h"
#include "cli/CliDialogs.h"
#include "cli/CliText.h"
#include "platform/files/PosixFileServices.h"

namespace kestrune::cli {

int SaveFromCli(CharacterState& state, const std::optional<std::string>& outPath) {
    FileServices& files = SystemFileServices();
    CliDialogs dialogs;
    if (outPath) {
        const auto image = RebuildForSaving(state, dialogs);
        if (!image) return 1;
        const FileResult written = files.WriteFileAtomic(*outPath, *image);
        if (!written.ok()) {
            dialogs.Tell(messages::WriteFailed(*outPath, written), std::string(captions::kFileError),
                              MessageIcon::Error);
            return 1;
        }
        return 0;
    }
    const SaveOutcome outcome = SaveCharacter(state, files, dialogs);
    return outcome == SaveOutcome::Saved || outcome == SaveOutcome::Renamed ? 0 : 1;
}

}  // namespace kestrune::cli
