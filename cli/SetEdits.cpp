// Parsing the edits of kestrune-cli set, and its help. Values of the main window's edits are
// taken as typed text and judged later by the main window's own rules; only list entries, the
// skill index and the shape of the arguments are judged here. The options of the main values,
// their labels and ranges come from the field table; the help takes every other range and name
// from the core as well.
#include "cli/SetEdits.h"

#include <algorithm>
#include <span>
#include <vector>

#include "charfile/CharacterState.h"
#include "cli/CliText.h"
#include "cli/OptionReading.h"
#include "editing/FieldChecks.h"
#include "editing/MainFields.h"
#include "editing/SkillLevelField.h"
#include "tables/AsciiCase.h"
#include "tables/CharacterNames.h"
#include "tables/ExperienceTable.h"
#include "tables/GoldLimits.h"
#include "tables/HardcoreModes.h"
#include "inventory/Equipment.h"
#include "tables/ItemTypeTable.h"
#include "tables/SkillTable.h"
#include "tables/TitleTable.h"

namespace kestrune::cli {

namespace {

constexpr std::string_view kSetUsage = "kestrune-cli set FILE [EDIT...] [--out OUT [--force]] [--dry-run]";

// The edits that are not values of the field table.
constexpr SetOption kOtherOptions[] = {
    {kSkillLevels.option, EditKind::Skill, true, nullptr},
    {"--maximize-stats", EditKind::MaximizeStats, false, nullptr},
    {"--maximize-gold", EditKind::MaximizeGold, false, nullptr},
    {"--maximize-skills", EditKind::MaximizeSkills, false, nullptr},
    {"--convert", EditKind::Convert, true, nullptr},
    {kDurabilities.option, EditKind::Durability, true, nullptr},
    {"--max-durability", EditKind::MaxDurability, false, nullptr},
    {"--socket", EditKind::Socket, true, nullptr},
    {"--unsocket", EditKind::Unsocket, true, nullptr},
    {"--gems", EditKind::Gems, true, nullptr},
};

// "0-4 or Amazon, Sorceress, Necromancer, Paladin, Barbarian"
std::string ClassChoices() {
    // The numbers run from 0, so the highest one shown is one less than the count; the names
    // follow in the order of their numbers, which is also how ClassEntry counts them.
    std::string text = "0-" + std::to_string(kClassCount - 1) + " or ";
    for (std::size_t i = 0; i < kClassNames.size(); ++i) text += (i ? ", " : "") + std::string(kClassNames[i]);
    return text;
}

// "0, 1, 2 or 3"
std::string NumberChoices(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += (i == 0 ? "" : i + 1 == numbers.size() ? " or " : ", ") + std::to_string(numbers[i]);
    return text;
}

// Entries count from 0: a count of 4 gives 0, 1, 2, 3, which NumberChoices words as "0, 1, 2 or
// 3".
std::vector<int> EntryNumbers(int count) {
    std::vector<int> numbers;
    for (int entry = 0; entry < count; ++entry) numbers.push_back(entry);
    return numbers;
}

// The user types the status of a hardcore mode, not its place in the list, so the choices in the
// error message are made from the statuses.
std::vector<int> StatusNumbers() {
    std::vector<int> numbers;
    for (int entry = 0; entry < kHardcoreModeCount; ++entry) numbers.push_back(HardcoreModeStatus(entry));
    return numbers;
}

// A small number written with digits only.
std::optional<int> SmallNumber(std::string_view text, int high) {
    // Three digits at most keep the value at 999 or below, so the sum cannot overflow. Leading
    // zeros use up digits: "007" is 7, but "0007" is refused. A sign or a space is refused as no
    // digit.
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return value <= high ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> ClassEntry(const std::string& value) {
    // The number is tried first. One that is out of range falls through to the names, matches none
    // of them and ends as no entry.
    if (const auto number = SmallNumber(value, kClassCount - 1)) return number;
    for (std::size_t i = 0; i < kClassNames.size(); ++i)
        if (SameIgnoringAsciiCase(kClassNames[i], value)) return int(i);
    return std::nullopt;
}

// Fills the entry numbers of the list edits; false with `error` for a value that is no entry.
bool JudgeValue(Edit& edit, std::string_view option, const std::string& value, std::string& error) {
    // Returns false so that JudgeValue can set the error and leave in one statement.
    const auto refuse = [&](std::string_view expected) {
        error = std::string(option) + " takes " + std::string(expected) + ", not \"" + value + "\"";
        return false;
    };
    // Stores the number only when there is one; `expected` is used just for the refusal.
    const auto entry = [&](std::optional<int> number, const std::string& expected) {
        if (!number) return refuse(expected);
        edit.number = *number;
        return true;
    };
    // Edits of the main fields are judged by the kind of input their table entry names, the other
    // edits by their own kind further down.
    if (edit.kind == EditKind::Field) {
        switch (FieldOf(edit.field).input) {
        case FieldInput::Class:
            return entry(ClassEntry(value), ClassChoices());
        case FieldInput::Title:
            return entry(SmallNumber(value, kTitleSteps - 1), NumberChoices(EntryNumbers(kTitleSteps)));
        case FieldInput::Location:
            return entry(SmallNumber(value, kLocationCount - 1), NumberChoices(EntryNumbers(kLocationCount)));
        case FieldInput::Hardcore: {
            // 999 is the highest number SmallNumber can give, so it sets no limit of its own:
            // HardcoreModeOf decides which statuses exist. What is stored in the edit is the list
            // entry it returns, not the status typed.
            const auto number = SmallNumber(value, 999);
            return entry(number ? HardcoreModeOf(*number) : std::nullopt, NumberChoices(StatusNumbers()));
        }
        case FieldInput::Points:
            // "off" in any letter case sets the flag and leaves the text unset; any other value is
            // kept as typed and not judged here.
            if (SameIgnoringAsciiCase(value, "off"))
                edit.off = true;
            else
                edit.text = value;
            return true;
        default:
            edit.text = value;
            return true;
        }
    }
    switch (edit.kind) {
    case EditKind::Skill: {
        // INDEX=LEVEL or NAME=LEVEL; a skill's name holds no '='. The name is looked up in the
        // class the character has when the edit is applied.
        const std::size_t equals = value.rfind('=');
        // The cut is at the last '='. "Multiple Shot=5" has it at 13, so the skill is the 13
        // characters before it and the level text is "5". With no '=' the whole value is taken,
        // and the next line refuses it.
        const std::string_view skill = std::string_view(value).substr(0, std::min(equals, value.size()));
        if (equals == std::string::npos || skill.empty()) return refuse("INDEX=LEVEL or NAME=LEVEL");
        // A word made of digits only is an index and is not tried as a name. The empty word, for
        // which all_of would also be true, has been refused above.
        if (std::all_of(skill.begin(), skill.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
            const auto index = SmallNumber(skill, kSkillsPerClass - 1);
            if (!index) return refuse("INDEX=LEVEL with INDEX " + RangeText({0, kSkillsPerClass - 1}) + ", or NAME=LEVEL");
            edit.number = *index;
        } else {
            // Only the name is stored, and edit.number keeps its initial value, since the class
            // that gives the name its index can still be changed by an earlier edit on the line.
            edit.skillName = std::string(skill);
        }
        // The level is passed on as text, even when nothing follows the '='; only the shape and
        // the index are judged at this point.
        edit.text = value.substr(equals + 1);
        return true;
    }
    default:
        // The inventory edits that take a value come here. Their text is kept whole and is parsed
        // only when ApplyInventoryEdit runs them, so a mistake in it shows up after the file has
        // been loaded, not as a usage error of the line.
        edit.text = value;
        return true;
    }
}

// What set's reading of its line has found so far; the first usage error is the one told.
struct SetReading {
    // Filled as the options are met, also after a problem was found; ParseSetArguments drops it
    // when `problem` is set.
    SetArguments parsed;
    std::optional<std::string> problem;
    void Refuse(std::string text) {
        if (!problem) problem = std::move(text);
    }
};

// One edit option as CLI11 hands it over, each time it is given, in the order given. A value
// is after '=' or the next word, never a word that is an option: "--name --dry-run" names
// nobody "--dry-run" (CLI11 gives nothing, and the value is missing); such a value can still
// be given after '=' ("--name=--x").
void TakeEdit(SetReading& reading, const SetOption& option, const std::string& value) {
    const std::string name(option.name);
    Edit edit;
    edit.kind = option.kind;
    // The options outside the field table have a null field, and for them edit.field is left as it
    // was.
    if (option.field) edit.field = option.field->id;
    if (!option.takesValue) {
        edit.shown = name;
    } else if (value.empty()) {
        return reading.Refuse(name + " needs a value");
    } else {
        // `shown` repeats the edit as one text and goes in front of the messages about it, so the
        // user can tell which of several edits was refused.
        edit.shown = name + " " + value;
        std::string error;
        if (!JudgeValue(edit, name, value, error)) return reading.Refuse(error);
    }
    // Reached only by an edit that was accepted. The vector's order is the order on the line, and
    // RunSet applies it in that order, the inventory edits in a second pass.
    reading.parsed.edits.push_back(std::move(edit));
}

void TakeOut(SetReading& reading, const std::string& value) {
    if (value.empty()) return reading.Refuse("--out needs a file name");
    // Edits may be repeated, but a second --out is refused rather than replacing the first, so the
    // place written to is not in doubt.
    if (reading.parsed.out) return reading.Refuse("--out can be given only once");
    reading.parsed.out = value;
}

// What a field's option takes, after its range from the table.
std::string FieldChoices(const FieldEntry& field) {
    const auto n = [](auto value) { return std::to_string(+value); };
    // Joins number and name pairs, as in "0 A, 1 B". `numberOf` turns the list entry into the
    // number the user types: the entry itself for a location, the status for a hardcore mode.
    const auto listed = [](std::span<const std::string_view> names, const auto& numberOf) {
        std::string text;
        for (std::size_t entry = 0; entry < names.size(); ++entry)
            text += (entry ? ", " : "") + std::to_string(numberOf(int(entry))) + " " + std::string(names[entry]);
        return text;
    };
    switch (field.input) {
    case FieldInput::Typed:
        // Only a text field is described by its length. The other typed fields leave the switch
        // and are described by their range below.
        if (field.kind == ExchangeKind::Text) return n(kShortestName) + " to " + n(field.maxChars) + " characters";
        break;
    case FieldInput::Class: return ClassChoices();
    case FieldInput::Title: return "step " + RangeText(*field.range);
    case FieldInput::Location: return listed(kLocationNames, [](int entry) { return entry; });
    case FieldInput::Hardcore: return listed(kHardcoreModeNames, [](int entry) { return +HardcoreModeStatus(entry); });
    default: break;
    }
    // The gold limits depend on the character's level, so the help shows the formula; this has to
    // be tested before the fixed range is used.
    switch (field.id) {
    case MainField::GoldPerson: return "at most level x " + n(kPersonGoldPerLevel);
    case MainField::GoldStash:
        return "at most (level / 10) x " + n(kStashGoldPerTenLevels) + " + " + n(kStashGoldBase);
    default: break;
    }
    // The range is read without a test, so a field that gets this far must have one in the table.
    // A new field without a range needs its own case above.
    return RangeText(*field.range) + (field.note.empty() ? "" : "; " + std::string(field.note));
}

// One line per field that set changes: its option, value and label, what it takes.
std::string FieldHelp() {
    constexpr std::size_t kColumn = 27, kWidth = 91;
    std::string text;
    for (const FieldEntry& field : MainFields()) {
        if (field.input == FieldInput::None) continue;
        std::string head = "  " + std::string(field.option) + " " + std::string(field.valueName);
        // Pads the option to column 27: a head of 20 characters gets 7 spaces, and one of 27 or
        // more still gets a single space, so the label does not run into it.
        head += std::string(head.size() < kColumn ? kColumn - head.size() : 1, ' ');
        text += head + Wrapped(std::string(field.label) + ": " + FieldChoices(field), kColumn, kWidth);
    }
    return text;
}

}  // namespace

const std::vector<SetOption>& SetOptions() {
    // Built once, on the first call. The entries point into the table behind MainFields(), which
    // must therefore live as long as this list, and ParseSetArguments keeps references to the
    // entries while it parses.
    static const std::vector<SetOption> options = [] {
        std::vector<SetOption> all;
        for (const FieldEntry& field : MainFields())
            if (field.input != FieldInput::None) all.push_back({field.option, EditKind::Field, true, &field});
        all.insert(all.end(), std::begin(kOtherOptions), std::end(kOtherOptions));
        return all;
    }();
    return options;
}

// Finds the option through which a field is set. When the owner of the field's pair is a Points
// entry, both halves of the pair are set by the owner's option, so that one is named; otherwise
// the field's own option is. A field that set cannot change has none.
std::optional<std::string_view> OptionOfField(MainField field) {
    const FieldEntry* owner = PairOwner(field);
    const FieldEntry& setting = owner && owner->input == FieldInput::Points ? *owner : FieldOf(field);
    if (setting.input == FieldInput::None) return std::nullopt;
    return setting.option;
}

// Ranges, limits and counts are put in from the constants the checks use, so they follow a change
// there. The names of the groups, rows and positions are written out by hand, and also in the
// refusals of the inventory edits, so a new key has to be added in those places too.
std::string SetHelp() {
    const auto n = [](auto value) { return std::to_string(+value); };
    return "Usage: " + std::string(kSetUsage) + "\n"
           "Loads FILE as the editor does, applies the edits in the order given, each as if that\n"
           "field of the main window had been changed and left (same ranges, corrections and\n"
           "messages), and saves: a numbered backup FILE.bakNNNN is made first and FILE is rewritten\n"
           "(or, after --name, the character's files are copied under the new name). With --out the\n"
           "rebuilt file goes to OUT instead; a file that exists there is replaced only with --force,\n"
           "after a numbered backup of it. With no edits the file is saved as loaded. Gold above\n"
           "the level's limits is lowered to them, with a warning. FILE \"-\" reads the character\n"
           "from standard input (then --out is needed, --dry-run or not). Nothing is written when the\n"
           "save is refused (no map files for a rename, a new name taken in any letter case, ...),\n"
           "and a save that fails part way removes what it made, its backup included.\n"
           "\n"
           "Edits (--level 10 and --level=10 both work):\n"
           + FieldHelp() +
           "  --skill INDEX=LEVEL      skill INDEX (" + RangeText({0, kSkillsPerClass - 1}) +
           ", file order) of the current class to " + RangeText(kSkillLevels.range) + "\n"
           "  --skill NAME=LEVEL       the skill of the current class called NAME (case does not\n"
           "                           matter, e.g. \"Multiple Shot=5\") to " + RangeText(kSkillLevels.range) + "\n"
           "  --maximize-stats         stats, life, mana, stamina, level " + n(kMaxLevel) +
           ", title; revives the dead\n"
           "  --maximize-gold          both gold values to the limits of the level\n"
           "  --maximize-skills        all " + n(kSkillsPerClass) + " skills of the current class to " +
           n(kMaxSkillLevel) + "\n"
           "\n"
           "Inventory edits run after the edits above, in the order given; each is one opening of\n"
           "the inventory dialog, the change, then OK. A type is a type number or a name of the " +
           n(kItemTypeCount) + "\n"
           "gems, potions and scrolls (\"Potion: Mana\" or 353, case does not matter); POS is head,\n"
           "left or right.\n"
           "  --convert FROM=TO[,COUNT][,GROUP...]\n"
           "                           convert COUNT items of type FROM (default all of them) to\n"
           "                           TO in the groups backpack, belt, stash, cube (default every\n"
           "                           group that holds items); the report is printed\n"
           "  --durability ROW=CUR/MAX durability " + RangeText(kDurabilities.range) +
           " of the item equipped at ROW: head, chest,\n"
           "                           left, right, belt, gloves, boots; CUR at most MAX\n"
           "  --max-durability         every equipped item's durability to " + n(kDurabilityLimit) + "/" +
           n(kDurabilityLimit) + "\n"
           "  --socket POS             make the item at POS socketed (with no gems)\n"
           "  --unsocket POS           unsocket the item at POS; its socketed gems are removed\n"
           "  --gems POS:FROM=TO[,COUNT]\n"
           "                           convert COUNT socketed gems of type FROM (default all of\n"
           "                           them) in the item at POS to gem type TO\n"
           "\n"
           "  --out OUT                write the rebuilt file to OUT, which must not exist yet (a\n"
           "                           symbolic link: the file it points to, made when missing; the\n"
           "                           link stays; a folder, device or pipe is refused, and so is\n"
           "                           /dev/stdout); --out - writes it to standard output, and the\n"
           "                           reports go to stderr\n"
           "  --force                  with --out: a file that exists at OUT (in any letter case,\n"
           "                           FILE itself included) is replaced, after a numbered backup\n"
           "                           OUT.bakNNNN of it, as a save does\n"
           "  --dry-run                run every edit and check and print each value that would\n"
           "                           change (old -> new), the files that would be copied and\n"
           "                           written and the backup, or the refusal the save would meet,\n"
           "                           with its exit status; nothing is written\n"
           "  --                       ends the options: every word after it is a FILE, so the\n"
           "                           edits come before it (set --level 5 -- -odd.d2s)\n"
           "  -h, --help               this text\n"
           "\n" +
           std::string(kFilesReadRule) +
           "\n"
           "Exit status: 0 saved, 1 the file cannot be read or is refused or nothing could be written,\n"
           "2 usage error or refused edit (nothing is written).\n";
}

// Cuts the line at "--", lets CLI11 call TakeEdit and TakeOut as it meets the options, then checks
// what is left over and the number of files. No result means `error` is set. When help is asked
// for, the result has only its help flag to rely on: the file may be unset.
std::optional<SetArguments> ParseSetArguments(const Args& args, std::string& error) {
    SetReading reading;
    std::vector<std::string> files;
    CutLine cut = CutAtOptionsEnd(args);
    CLI::App app;
    app.set_help_flag("-h,--help");
    app.allow_extras();  // refused below, in our words
    // Every edit is taken as it is met, so the edits keep the order given.
    for (const SetOption& option : SetOptions()) {
        const std::string name(option.name);
        // Holds references to the reading and to the option; both outlive the parse, while `take`
        // itself lasts one turn of the loop and is copied into the callbacks.
        const auto take = [&reading, &option](const std::string& value) { TakeEdit(reading, option, value); };
        // Accepting zero values lets an option come without one, so that TakeEdit can refuse it in
        // its own words. Running the callback during the parse is what keeps different options in
        // the order of the line.
        if (option.takesValue)
            app.add_option_function<std::string>(name, take)->expected(0, 1)->trigger_on_parse();
        else
            AddFlag(app, name, [take] { take({}); }, reading.problem);
    }
    app.add_option_function<std::string>("--out", [&](const std::string& value) { TakeOut(reading, value); })
        ->expected(0, 1)
        ->trigger_on_parse();
    // Flags report into the same slot as the edits, so the first problem is kept whichever of them
    // found it.
    AddFlag(app, "--force", [&] { reading.parsed.force = true; }, reading.problem);
    // The flag is still declared, though its callback does nothing: otherwise CLI11 would leave
    // the word over and it would be refused as an unknown option.
    AddFlag(app, "--dry-run", [] {}, reading.problem);  // looked for on the whole line below
    // Takes any number of files, so that a missing or a second one is refused below with a message
    // that names it.
    app.add_option("FILE", files);
    try {
        app.parse(cut.optionsReversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to come first. Returning here
        // skips the checks below: help is shown even if another option was wrong or no FILE was
        // given.
        reading.parsed.help = true;
        return reading.parsed;
    } catch (const CLI::ParseError& problem) {
        // An error thrown by CLI11 is told in place of a problem noted earlier in `reading`.
        error = Cli11Problem(problem);
        return std::nullopt;
    }
    if (!reading.problem) reading.problem = UnknownOption(app.remaining());
    // Files from before the "--" come first, so in "a.d2s -- b.d2s" it is "b.d2s" that is called
    // one too many.
    files.insert(files.end(), cut.files.begin(), cut.files.end());
    if (!reading.problem && files.empty()) reading.problem = "no FILE given";
    if (!reading.problem && files.size() > 1)
        reading.problem = "only one FILE can be edited, \"" + files[1] + "\" is one too many";
    if (reading.problem) {
        error = *reading.problem;
        return std::nullopt;
    }
    SetArguments& parsed = reading.parsed;
    // There is exactly one file here, since none and several were both refused above.
    parsed.file = files.front();
    // --dry-run anywhere on the line (even after "--") means nothing is written.
    parsed.dryRun = std::find(args.begin(), args.end(), "--dry-run") != args.end();
    return parsed;
}

}  // namespace kestrune::cli
