#pragma once
// What the commands' readings of their options with CLI11 share.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/Commands.h"

namespace kestrune::cli {

// The value CLI11 hands a flag given without "=VALUE".
inline constexpr std::string_view kFlagWithoutValue = "true";

// Adds the flag `option`, which calls `given` each time it is given; a value given to it
// ("--json=1") is refused in `problem` (the first problem found is kept).
void AddFlag(CLI::App& app, const std::string& option, std::function<void()> given,
             std::optional<std::string>& problem);

// A command line cut at its first "--", which ends the options: every word after it is a
// file, whatever it looks like. (CLI11 would take a "--" right after an option's value as the
// end of that option's values, and go on reading options.)
struct CutLine {
    std::vector<std::string> optionsReversed;  // before the "--", last first, as CLI11's parse takes them
    std::vector<std::string> files;            // after it
};
CutLine CutAtOptionsEnd(const Args& args);

// What CLI11 says of a command line it cannot read, to go after the command's name.
std::string Cli11Problem(const CLI::ParseError& error);

// "unknown option --x" for the first of the words that CLI11 left over (an allowed extra),
// nothing when there is none.
std::optional<std::string> UnknownOption(const std::vector<std::string>& remaining);

}  // namespace kestrune::cli
