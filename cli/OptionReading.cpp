/*
 * Holds the steps shared by commands that read options with CLI11: flags that refuse a value, the
 * cut at "--", and the wording of problems. A command cuts its line first, parses the reversed
 * options, then asks for leftover words.
 */
#include "cli/OptionReading.h"

#include <algorithm>
#include <iterator>

#include "tables/AsciiCase.h"

namespace kestrune::cli {

void AddFlag(CLI::App& app, const std::string& option, std::function<void()> given,
             std::optional<std::string>& problem) {
    // The callback keeps a reference to `problem`, which must therefore outlive the parse;
    // `option` and `given` are copied or moved in.
    app.add_flag(option)
        ->each([&problem, option, given = std::move(given)](const std::string& value) {
            if (value != kFlagWithoutValue && !problem) problem = option + " takes no value";
            given();
        })
        ->trigger_on_parse();
}

CutLine CutAtOptionsEnd(const Args& args) {
    const auto end = std::find(args.begin(), args.end(), "--");
    CutLine cut;
    // Without a "--", `end` is the end of the line, so all words are reversed and `files` stays
    // empty.
    cut.optionsReversed.assign(std::make_reverse_iterator(end), args.rend());
    if (end != args.end()) cut.files.assign(end + 1, args.end());
    return cut;
}

std::string Cli11Problem(const CLI::ParseError& error) {
    std::string text = error.what();
    if (!text.empty()) text[0] = AsciiLower(text[0]);
    return text;
}

std::optional<std::string> UnknownOption(const std::vector<std::string>& remaining) {
    if (remaining.empty()) return std::nullopt;
    return "unknown option " + remaining.front();
}

}  // namespace kestrune::cli
