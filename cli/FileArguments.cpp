/*
 * Turns the words after a command's name into flags, file names and a request for help.
 * ParseFileArguments passes its one flag to ParseCommandWords, which does the reading and prints
 * the usage error; the caller then has only to return 2. Words after the end of the options bypass
 * CLI11 and are added behind the other files.
 */
#include "cli/FileArguments.h"

#include <CLI/CLI.hpp>

#include <algorithm>

#include "cli/CliText.h"
#include "cli/OptionReading.h"

namespace kestrune::cli {

std::optional<CommandWords> ParseCommandWords(const Args& args, std::string_view command,
                                              std::initializer_list<CommandFlag> flags) {
    CommandWords parsed;
    CutLine cut = CutAtOptionsEnd(args);
    CLI::App app;
    app.set_help_flag("-h,--help");
    app.allow_extras();  // refused below, in our words
    std::optional<std::string> problem;
    for (const CommandFlag& flag : flags)
        AddFlag(app, std::string(flag.option), [given = flag.given] { *given = true; }, problem);
    app.add_option("FILE", parsed.files);
    try {
        // CLI11 takes a vector of words last first, hence the reversed order. Help leaves by an
        // exception, so it wins over a problem that a flag has noted.
        app.parse(cut.optionsReversed);
    } catch (const CLI::CallForHelp&) {
        parsed.help = true;
        return parsed;
    } catch (const CLI::ParseError& error) {
        UsageError(command, Cli11Problem(error));
        return std::nullopt;
    }
    if (!problem) problem = UnknownOption(app.remaining());
    parsed.files.insert(parsed.files.end(), cut.files.begin(), cut.files.end());
    if (problem) {
        UsageError(command, *problem);
        return std::nullopt;
    }
    return parsed;
}

std::optional<FileArguments> ParseFileArguments(const Args& args, std::string_view command) {
    FileArguments parsed;
    const auto words = ParseCommandWords(args, command, {{"--json", &parsed.json}});
    if (!words) return std::nullopt;
    parsed.help = words->help;
    parsed.files = words->files;
    return parsed;
}

}  // namespace kestrune::cli
