// Saving for kestrune-cli: the save plan the editor makes, carried out as the editor carries
// it out, with no question (running the command is the answer).
#include "cli/CliSave.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "saving/CarryOutSave.h"
#include "saving/SavePlan.h"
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

int SaveFromCli(CharacterState& state, const SaveTarget& target) {
    FileServices& files = SystemFileServices();
    CliDialogs dialogs;
    if (target.kind == SaveTarget::Kind::StandardOutput) {
        const SavePlan plan = PlanSave(state, files, target);
        if (!plan.refused()) return WriteStandardOutput(plan.image);
        CarryOutSave(plan, files, dialogs);  // says the refusal
        return 1;
    }
    // The window's sequence; a file changed since it was read is refused (nobody is asked).
    const SaveOutcome outcome = SaveCharacter(state, files, dialogs, target).outcome;
    return outcome == SaveOutcome::Saved || outcome == SaveOutcome::Renamed ? 0 : 1;
}

SaveTarget SetTarget(const std::optional<std::string>& out, bool force) {
    SaveTarget target;
    if (!out) return target;
    target.kind = *out == kStandardStream ? SaveTarget::Kind::StandardOutput : SaveTarget::Kind::File;
    // Named in full, as FILE is, in what the save reports.
    target.path = target.kind == SaveTarget::Kind::File ? AbsoluteOrAsGiven(*out) : *out;
    target.force = force;
    return target;
}

}  // namespace kestrune::cli
