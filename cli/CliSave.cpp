// Saving for kestrune-cli: the editor's own saving road with its question answered yes, or,
// with --out, the rebuilt file put in place at another path.
#include "cli/CliSave.h"

#include "charfile/SaveMessages.h"
#include "charfile/SaveRoad.h"
#include "charfile/WriteCharacter.h"
#include "cli/CliDialogs.h"
#include "cli/CliText.h"
#include "platform/files/PosixFileServices.h"

namespace kestrune::cli {

int SaveFromCli(CharacterState& state, const std::optional<std::string>& outPath) {
    FileServices& files = SystemFileServices();
    if (outPath) {
        const std::vector<std::uint8_t> image = WriteCharacter(state);
        const FileResult written = files.WriteFileAtomic(*outPath, image);
        if (!written.ok()) {
            CliDialogs().Tell(messages::WriteFailed(*outPath, written), std::string(messages::kFileErrorCaption),
                              SaveDialogs::Icon::Error);
            return 1;
        }
        return 0;
    }
    CliDialogs dialogs;
    const SaveOutcome outcome = SaveCharacter(state, files, dialogs);
    return outcome == SaveOutcome::Saved || outcome == SaveOutcome::Renamed ? 0 : 1;
}

}  // namespace kestrune::cli
