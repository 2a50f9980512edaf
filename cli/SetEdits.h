#pragma once
// The arguments of kestrune-cli set: the file, the edits in the order given, --out and
// --dry-run. The options of the main values come from the field table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"
#include "editing/MainFields.h"

namespace kestrune::cli {

enum class EditKind {
    Field,           // a value of the field table, as its FieldInput says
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
    MainField field = MainField::Name;  // Field: which value
    std::string text;     // Field typed or points, Skill: the text typed
    int number = 0;       // Field of a list: the entry; Skill: index
    std::string skillName;  // Skill: the name given instead of an index (found when applied)
    bool off = false;     // Field of points: not stored in the file
};

// An option of set that edits: a field of the table, or one of the other edits.
struct SetOption {
    std::string_view name;
    EditKind kind;
    bool takesValue;
    const FieldEntry* field;  // EditKind::Field
};

// Every edit option, the fields' first in the table's order.
const std::vector<SetOption>& SetOptions();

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

// The option that sets `field` ("--max-life"), if any: a points box is set by its count's.
std::optional<std::string_view> OptionOfField(MainField field);

// The text of kestrune-cli set --help.
std::string SetHelp();

}  // namespace kestrune::cli
