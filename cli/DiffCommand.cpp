// kestrune-cli diff A B: the change list between two character files (or backups), each
// loaded through the tool's load road, before any correction.
#include <iostream>
#include <optional>
#include <string_view>

#include "cli/CliLoad.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/FileArguments.h"
#include "cli/JsonOutput.h"
#include "editing/MainFields.h"
#include "editing/ChangeList.h"

namespace kestrune::cli {

namespace {

constexpr std::string_view kDiffHelp =
    "Usage: kestrune-cli diff [--json] A B\n"
    "Compares the character files A and B (character files or their backups, \"-\" for\n"
    "standard input) value by value, skills and items included, as they are loaded, and\n"
    "prints one line for each value that differs, in the words of the save question's\n"
    "details: \"Label: value in A -> value in B\" (for example \"Level: 12 -> 30\").\n"
    "Quests, waypoints and the bytes the editor only carries are compared too, and shown\n"
    "in hex. Nothing is printed when they would be saved as the same file.\n"
    "\n"
    "  --json      one JSON object {\"changes\": [...]}, one object per change with its key,\n"
    "              label, before (A) and after (B): numbers as numbers and boxes as true or\n"
    "              false, as show --json gives them, other values as the text shown\n"
    "  -h, --help  this text\n"
    "\n"
    "Exit status: 0 the same character values, 1 they differ, 2 a file cannot be read or is\n"
    "refused, or a usage error (as diff(1) does).\n";

// A value of a change as show --json gives it: a field's number as a number and its box as
// true or false, a skill's level as a number, anything else (a name, a list entry, what a
// group holds) as the text shown.
Json ValueJson(const Change& change, const std::string& shown, const CharacterState& state) {
    for (const FieldEntry& field : MainFields()) {
        if (field.name != change.key) continue;
        const std::int64_t number = FieldNumber(field, state);
        if (field.kind == ExchangeKind::CheckBox) return number != 0;
        return shown == std::to_string(number) ? Json(number) : Json(shown);
    }
    const std::string skill = std::string(kSkillLevels.changeKey) + ".";
    if (change.key.starts_with(skill) && !shown.empty() && shown.find_first_not_of("0123456789") == std::string::npos)
        return std::stoll(shown);
    return shown;
}

void PrintChangesJson(const std::vector<Change>& changes, const CharacterState& a, const CharacterState& b) {
    Json list = Json::array();
    for (const Change& c : changes)
        list.push_back({{"key", c.key}, {"label", c.label}, {"before", ValueJson(c, c.before, a)},
                        {"after", ValueJson(c, c.after, b)}});
    PrintJson({{"changes", std::move(list)}});
}

}  // namespace

int RunDiff(const Args& args) {
    const auto parsed = ParseFileArguments(args, "diff");
    if (!parsed) return 2;
    if (parsed->help) {
        std::cout << kDiffHelp;
        return 0;
    }
    const std::vector<std::string>& files = parsed->files;
    if (files.size() != 2) return UsageError("diff", "give two character files");
    if (files[0] == kStandardStream && files[1] == kStandardStream)
        return UsageError("diff", "standard input can be read only once: give at most one \"-\"");
    CharacterState a = NewCharacterState(), b = NewCharacterState();
    if (!LoadFileArgument(files[0], a) || !LoadFileArgument(files[1], b)) return 2;

    const std::vector<Change> changes = ListChanges(a, b);
    if (parsed->json) {
        PrintChangesJson(changes, a, b);
    } else {
        for (const Change& change : changes) std::cout << ChangeLine(change) << '\n';
    }
    return changes.empty() ? 0 : 1;
}

}  // namespace kestrune::cli
