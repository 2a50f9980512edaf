#pragma once
// The arguments of a command that takes flags and file names (show, restore, diff, backups,
// folders), read by CLI11: -h/--help, the command's flags, "--" ending the options; any other
// option is refused, and so is a value given to a flag.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"

namespace kestrune::cli {

// A flag of a command: its option ("--json") and where to note that it was given.
struct CommandFlag {
    std::string_view option;
    bool* given;
};

struct CommandWords {
    bool help = false;
    std::vector<std::string> files;  // in the order given
};

// Nothing after the usage error has been printed.
std::optional<CommandWords> ParseCommandWords(const Args& args, std::string_view command,
                                              std::initializer_list<CommandFlag> flags);

// The commands whose one flag is --json.
struct FileArguments {
    bool help = false;
    bool json = false;
    std::vector<std::string> files;
};
std::optional<FileArguments> ParseFileArguments(const Args& args, std::string_view command);

}  // namespace kestrune::cli
