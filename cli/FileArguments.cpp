/*
 * Sorts the arguments, in one pass from left to right, into flags and file names. A help request
 * or an unknown option ends the pass at once, so nothing after it is looked at.
 */
#include "cli/FileArguments.h"

#include "cli/CliText.h"

namespace kestrune::cli {

std::optional<FileArguments> ParseFileArguments(const Args& args, std::string_view command) {
    FileArguments parsed;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && (arg == "-h" || arg == "--help")) {
            parsed.help = true;
            return parsed;
        }
        if (!optionsEnded && arg == "--json") {
            parsed.json = true;
        } else if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            const std::string name(command);
            PrintError(name + ": unknown option \"" + arg + "\" (try kestrune-cli " + name + " --help)");
            return std::nullopt;
        } else {
            // A lone "-" lands here as a file name, and after "--" so does "-h".
            parsed.files.push_back(arg);
        }
    }
    return parsed;
}

}  // namespace kestrune::cli
