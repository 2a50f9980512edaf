#pragma once
// The arguments of a command that takes file names and --json (diff, backups): -h/--help,
// --json, "--" ending the options; any other option is refused.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"

namespace kestrune::cli {

struct FileArguments {
    bool help = false;
    bool json = false;
    std::vector<std::string> files;
};

// Nothing after an error line printed for an unknown option.
std::optional<FileArguments> ParseFileArguments(const Args& args, std::string_view command);

}  // namespace kestrune::cli
