// Saving for kestrune-cli: the editor's own saving road with its question answered yes, or,
// with --out, the rebuilt file put in place at another path.
#include "cli/CliSave.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "messages/Captions.h"
#include "saving/SaveMessages.h"
#include "saving/SaveRoad.h"
#include "cli/CliDialogs.h"
#include "cli/CliLoad.h"
#include "cli/CliText.h"
#include "platform/files/PosixFileServices.h"

namespace kestrune::cli {

namespace {

// The rebuilt image alone on standard output.
int WriteStandardOutput(const std::vector<std::uint8_t>& image) {
    std::cout.flush();
    const std::uint8_t* data = image.data();
    std::size_t left = image.size();
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            PrintError(std::string("cannot write the rebuilt file to standard output: ") + std::strerror(errno));
            return 1;
        }
        data += written;
        left -= std::size_t(written);
    }
    return 0;
}

}  // namespace

int SaveFromCli(CharacterState& state, const std::optional<std::string>& outPath) {
    FileServices& files = SystemFileServices();
    CliDialogs dialogs;
    if (outPath) {
        const auto image = RebuildForSaving(state, dialogs);
        if (!image) return 1;
        if (*outPath == kStandardStream) return WriteStandardOutput(*image);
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
