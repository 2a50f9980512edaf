#pragma once
// The arguments of kestrune-cli set: the file, the edits in the order given, --out and
// --dry-run.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"

namespace kestrune::cli {

enum class EditKind {
    Field,           // text typed into an edit of the main window, which is then left
    Class,           // the class list
    Title,           // the title list, by step
    Location,        // the location list
    Status,          // the hardcore list, which is then left
    StatPoints,      // the stat points box (and edit)
    SkillPoints,     // the skill points box (and edit)
    Skill,           // one skill level of the current class
    MaximizeStats,
    MaximizeGold,
    MaximizeSkills,
    // One opening of the inventory dialog each (Edit::text holds the value as given).
    Convert,         // --convert FROM=TO[,COUNT][,GROUP...]
    Durability,      // --durability ROW=CUR/MAX
    MaxDurability,   // --max-durability
    Socket,          // --socket POS
    Unsocket,        // --unsocket POS
    Gems,            // --gems POS:FROM=TO[,COUNT]
};

// The inventory edits run after the main-value edits.
inline bool IsInventoryEdit(EditKind kind) { return kind >= EditKind::Convert; }

struct Edit {
    EditKind kind = EditKind::Field;
    std::string shown;    // the edit as given, for messages ("--level 150")
    std::string text;     // Field and Skill: the text typed; StatPoints, SkillPoints: the number
    int control = 0;      // Field: the edit typed into
    int number = 0;       // Class, Title, Location, Status: list entry; Skill: index
    std::string skillName;  // Skill: the name given instead of an index (found when applied)
    bool off = false;     // StatPoints, SkillPoints: not stored in the file
};

struct SetArguments {
    bool help = false;
    std::string file;
    std::vector<Edit> edits;
    std::optional<std::string> out;  // "-": standard output
    bool dryRun = false;             // print what would change, write nothing
    bool force = false;              // --out may replace a file that exists (after its backup)
};

// Parses the arguments after "set". On a usage error returns nothing and sets `error`.
std::optional<SetArguments> ParseSetArguments(const Args& args, std::string& error);

// The option that types into the main window's edit `control` ("--max-life"), if any.
std::optional<std::string_view> OptionOfControl(int control);

// The text of kestrune-cli set --help.
std::string SetHelp();

}  // namespace kestrune::cli
