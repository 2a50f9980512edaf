// Parsing the edits of kestrune-cli set. Values of the main window's edits are taken as typed
// text and judged later by the main window's own rules; only list entries, the skill index
// and the shape of the arguments are judged here.
#include "cli/SetEdits.h"

#include <algorithm>
#include <cctype>

#include "resources/Template106Ids.h"
#include "tables/SkillTable.h"

namespace kestrune::cli {

const std::string_view kSetHelp =
    "Usage: kestrune-cli set FILE [EDIT...] [--out OUT]\n"
    "Loads FILE as the editor does, applies the edits in the order given, each as if that\n"
    "field of the main window had been changed and left (same ranges, corrections and\n"
    "messages), and saves: a numbered backup FILE.bakNNNN is made first and FILE is rewritten\n"
    "(or, after --name, the character's files are copied under the new name). With --out the\n"
    "rebuilt file goes to OUT instead and no backup is made. With no edits the file is saved\n"
    "as loaded. Gold above the level's limits is lowered to them, with a warning.\n"
    "\n"
    "Edits (--level 10 and --level=10 both work):\n"
    "  --name NAME              2 to 15 characters\n"
    "  --class CLASS            0-4 or Amazon, Sorceress, Necromancer, Paladin, Barbarian\n"
    "  --title STEP             title step 0-3\n"
    "  --location ACT           0 Rogue Encampment, 1 Lut Gholein, 2 Kurast Docks,\n"
    "                           3 Pandemonium Fortress\n"
    "  --status STATUS          0 non-hardcore never died, 4 living hardcore,\n"
    "                           8 non-hardcore has died, 12 dead hardcore\n"
    "  --level N                1-99; the experience follows the level\n"
    "  --experience N           0-3520485254; the level follows the experience\n"
    "  --strength N, --dexterity N, --vitality N, --energy N            10-9000\n"
    "  --life N, --mana N, --stamina N                                   0-8000\n"
    "  --max-life N, --max-mana N, --max-stamina N                       10-8000\n"
    "  --gold N                 gold on person, at most level x 10000\n"
    "  --stash-gold N           gold in stash, at most (level / 10) x 50000 + 50000\n"
    "  --stat-points N|off      unspent stat points 1-255 stored in the file, or not stored\n"
    "  --skill-points N|off     unspent skill points 1-255 stored in the file, or not stored\n"
    "  --skill INDEX=LEVEL      skill INDEX (0-29, file order) of the current class to 0-20\n"
    "  --skill NAME=LEVEL       the skill of the current class called NAME (case does not\n"
    "                           matter, e.g. \"Multiple Shot=5\") to 0-20\n"
    "  --maximize-stats         stats, life, mana, stamina, level 99, title; revives the dead\n"
    "  --maximize-gold          both gold values to the limits of the level\n"
    "  --maximize-skills        all 30 skills of the current class to 20\n"
    "\n"
    "  --out OUT                write the rebuilt file to OUT\n"
    "  -h, --help               this text\n"
    "\n"
    "Exit status: 0 saved, 1 the file cannot be read or is refused or nothing could be written,\n"
    "2 usage error or refused edit (nothing is written).\n";

namespace {

namespace c = ids106;

struct KnownOption {
    std::string_view name;
    EditKind kind;
    bool takesValue;
    int control;
};

constexpr KnownOption kOptions[] = {
    {"--name", EditKind::Field, true, c::kName},
    {"--class", EditKind::Class, true, 0},
    {"--title", EditKind::Title, true, 0},
    {"--location", EditKind::Location, true, 0},
    {"--status", EditKind::Status, true, 0},
    {"--level", EditKind::Field, true, c::kLevel},
    {"--experience", EditKind::Field, true, c::kExperience},
    {"--strength", EditKind::Field, true, c::kStrength},
    {"--dexterity", EditKind::Field, true, c::kDexterity},
    {"--vitality", EditKind::Field, true, c::kVitality},
    {"--energy", EditKind::Field, true, c::kEnergy},
    {"--life", EditKind::Field, true, c::kLife},
    {"--max-life", EditKind::Field, true, c::kMaxLife},
    {"--mana", EditKind::Field, true, c::kMana},
    {"--max-mana", EditKind::Field, true, c::kMaxMana},
    {"--stamina", EditKind::Field, true, c::kStamina},
    {"--max-stamina", EditKind::Field, true, c::kMaxStamina},
    {"--gold", EditKind::Field, true, c::kGoldPerson},
    {"--stash-gold", EditKind::Field, true, c::kGoldStash},
    {"--stat-points", EditKind::StatPoints, true, c::kStatPointsEdit},
    {"--skill-points", EditKind::SkillPoints, true, c::kSkillPointsEdit},
    {"--skill", EditKind::Skill, true, 0},
    {"--maximize-stats", EditKind::MaximizeStats, false, 0},
    {"--maximize-gold", EditKind::MaximizeGold, false, 0},
    {"--maximize-skills", EditKind::MaximizeSkills, false, 0},
};

constexpr std::string_view kClassNames[] = {"amazon", "sorceress", "necromancer", "paladin", "barbarian"};

// A small number written with digits only.
std::optional<int> SmallNumber(std::string_view text, int high) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return value <= high ? std::optional<int>(value) : std::nullopt;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    return out;
}

// Fills the entry numbers of the list edits; false with `error` for a value that is no entry.
bool JudgeValue(Edit& edit, std::string_view option, const std::string& value, std::string& error) {
    const auto refuse = [&](std::string_view expected) {
        error = "set: " + std::string(option) + " takes " + std::string(expected) + ", not \"" + value + "\"";
        return false;
    };
    switch (edit.kind) {
    case EditKind::Class: {
        if (const auto number = SmallNumber(value, kClassCount - 1)) {
            edit.number = *number;
            return true;
        }
        const auto it = std::find(std::begin(kClassNames), std::end(kClassNames), Lower(value));
        if (it == std::end(kClassNames))
            return refuse("0-4 or Amazon, Sorceress, Necromancer, Paladin, Barbarian");
        edit.number = int(it - std::begin(kClassNames));
        return true;
    }
    case EditKind::Title:
    case EditKind::Location: {
        const auto number = SmallNumber(value, 3);
        if (!number) return refuse("0, 1, 2 or 3");
        edit.number = *number;
        return true;
    }
    case EditKind::Status: {
        const auto number = SmallNumber(value, 12);
        if (!number || *number % 4 != 0) return refuse("0, 4, 8 or 12");
        edit.number = *number;
        return true;
    }
    case EditKind::StatPoints:
    case EditKind::SkillPoints:
        if (Lower(value) == "off")
            edit.off = true;
        else
            edit.text = value;
        return true;
    case EditKind::Skill: {
        // INDEX=LEVEL or NAME=LEVEL; a skill's name holds no '='. The name is looked up in the
        // class the character has when the edit is applied.
        const std::size_t equals = value.rfind('=');
        const std::string_view skill = std::string_view(value).substr(0, std::min(equals, value.size()));
        if (equals == std::string::npos || skill.empty()) return refuse("INDEX=LEVEL or NAME=LEVEL");
        if (std::all_of(skill.begin(), skill.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
            const auto index = SmallNumber(skill, kSkillsPerClass - 1);
            if (!index) return refuse("INDEX=LEVEL with INDEX 0-29, or NAME=LEVEL");
            edit.number = *index;
        } else {
            edit.skillName = std::string(skill);
        }
        edit.text = value.substr(equals + 1);
        return true;
    }
    default:
        edit.text = value;
        return true;
    }
}

}  // namespace

std::optional<SetArguments> ParseSetArguments(const Args& args, std::string& error) {
    SetArguments parsed;
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
            return parsed;
        }
    }
    bool haveFile = false;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
            if (haveFile) {
                error = "set: only one FILE can be edited, \"" + arg + "\" is one too many";
                return std::nullopt;
            }
            parsed.file = arg;
            haveFile = true;
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        std::optional<std::string> value;
        if (equals != std::string::npos) value = arg.substr(equals + 1);

        if (name == "--out") {
            if (!value) {
                if (i + 1 == args.size()) {
                    error = "set: --out needs a file name";
                    return std::nullopt;
                }
                value = args[++i];
            }
            if (parsed.out) {
                error = "set: --out can be given only once";
                return std::nullopt;
            }
            if (value->empty()) {
                error = "set: --out needs a file name";
                return std::nullopt;
            }
            parsed.out = *value;
            continue;
        }

        const auto known = std::find_if(std::begin(kOptions), std::end(kOptions),
                                       [&](const KnownOption& o) { return o.name == name; });
        if (known == std::end(kOptions)) {
            error = "set: unknown option " + name + " (see kestrune-cli set --help)";
            return std::nullopt;
        }
        Edit edit;
        edit.kind = known->kind;
        edit.control = known->control;
        if (known->takesValue) {
            if (!value) {
                if (i + 1 == args.size()) {
                    error = "set: " + name + " needs a value";
                    return std::nullopt;
                }
                value = args[++i];
            }
            edit.shown = name + " " + *value;
            if (!JudgeValue(edit, name, *value, error)) return std::nullopt;
        } else {
            if (value) {
                error = "set: " + name + " takes no value";
                return std::nullopt;
            }
            edit.shown = name;
        }
        parsed.edits.push_back(std::move(edit));
    }
    if (!haveFile) {
        error = "set: no FILE given (usage: kestrune-cli set FILE [EDIT...] [--out OUT])";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace kestrune::cli
