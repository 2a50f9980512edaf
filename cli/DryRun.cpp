// The changes are found by comparing show's readable text of both states line by line, so
// every value show prints counts, in show's words. What would be written is the save plan,
// the very one that set carries out, printed.
#include "cli/DryRun.h"

#include <iostream>
#include <sstream>
#include <vector>

#include "cli/CliDialogs.h"
#include "cli/CliLoad.h"
#include "cli/CliText.h"
#include "cli/ReadableCharacter.h"
#include "platform/files/PosixFileServices.h"
#include "saving/SavePlan.h"

namespace kestrune::cli {

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A line with its runs of spaces made one.
std::string Squeezed(std::string_view line) {
    std::string out;
    for (char ch : line)
        if (ch != ' ' || (!out.empty() && out.back() != ' ')) out += ch;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// "Label: old -> new" for a "Label: value" line, "Section: old -> new" for a line of a list.
void PrintChanges(const std::string& before, const std::string& after) {
    const std::vector<std::string> old = Lines(before), now = Lines(after);
    std::string section;
    for (std::size_t i = 0; i < old.size() || i < now.size(); ++i) {
        const std::string a = i < old.size() ? old[i] : "", b = i < now.size() ? now[i] : "";
        const std::string& line = b.empty() ? a : b;
        const bool listed = line.starts_with(" ");
        const std::size_t colon = line.find(':');
        if (!listed && colon != std::string::npos) section = line.substr(0, colon);
        if (a == b) continue;
        if (!listed && colon != std::string::npos && a.find(':') == colon)
            std::cout << section << ": " << Squeezed(a.substr(colon + 1)) << " -> " << Squeezed(b.substr(colon + 1))
                      << '\n';
        else
            std::cout << section << ": " << Squeezed(a) << " -> " << Squeezed(b) << '\n';
    }
}

// The plan in words: each file it would copy or write, and the backup made first.
void PrintPlan(const SavePlan& plan) {
    const std::string bytes = std::to_string(plan.image.size()) + " bytes";
    for (const PlannedCopy& copy : plan.copies)
        std::cout << "Would copy " << copy.source << " to " << copy.destination << ".\n";
    switch (plan.road) {
    case SaveRoadKind::StandardOutput:
        std::cout << "Would write " << bytes << " to standard output.\n";
        return;
    case SaveRoadKind::Rename:
        std::cout << "Would write " << plan.target << " (" << bytes << ") over its copy; the old character's files stay.\n";
        return;
    case SaveRoadKind::InPlace:
    case SaveRoadKind::Out:
        std::cout << "Would write " << plan.target << " (" << bytes << ")";
        if (!plan.through.empty()) std::cout << " through the link " << plan.through;
        if (plan.backup.empty())
            std::cout << "; no backup.\n";
        else
            std::cout << " after a backup to " << plan.backup << ".\n";
        return;
    }
}

}  // namespace

int DryRun(const CharacterState& loaded, const CharacterState& edited, const std::optional<SaveTarget>& target) {
    CharacterState rebuilt = edited;  // the rebuild sets the title, the mask and the shift
    // A character read from standard input has no file of its own: only the changes are shown.
    SaveTarget nowhere;
    nowhere.kind = SaveTarget::Kind::StandardOutput;  // the rebuild and its checks only
    const SavePlan plan = PlanSave(rebuilt, SystemFileServices(), target.value_or(nowhere));
    if (plan.refusal) {
        // Said as the save says it, and nothing else: the save would stop there too.
        CliDialogs().Tell(plan.refusal->text, plan.refusal->caption, plan.refusal->icon);
        return 1;
    }
    CharacterState before = loaded;
    EnsureSkillTable(before);  // both listings show the skills
    EnsureSkillTable(rebuilt);
    PrintChanges(ReadableCharacter(before), ReadableCharacter(rebuilt));
    if (target)
        PrintPlan(plan);
    else
        std::cout << "Would write nothing: a character read from standard input has no file to save to "
                     "(give --out).\n";
    std::cout << "Nothing was written (--dry-run).\n";
    return 0;
}

}  // namespace kestrune::cli
