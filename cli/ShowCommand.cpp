// kestrune-cli show: the character as loaded, readable or as one JSON object. The gold
// correction after loading is not applied: these are the values the file holds.
#include <array>
#include <functional>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "charfile/CharacterLayout.h"
#include "editing/MainCommands.h"
#include "editing/SkillRules.h"
#include "cli/CliLoad.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/FileArguments.h"
#include "cli/ReadableCharacter.h"
#include "cli/JsonOutput.h"
#include "cli/ShowItems.h"
#include "charfile/ItemListState.h"
#include "inventory/ItemList.h"
#include "editing/MainFields.h"
#include "tables/CharacterNames.h"
#include "tables/ExperienceTable.h"
#include "tables/GoldLimits.h"
#include "tables/HardcoreModes.h"
#include "tables/TitleTable.h"

namespace kestrune::cli {

namespace {

// For git diff: no path, and a file that does not load is no failure.
constexpr std::string_view kTextconv = "--textconv";

// The version of the object's form: 71 (the file version) until an item with no durability
// had null in place of [0, 0].
constexpr int kFormatVersion = 72;

// Both listings take their item counts from here, so the JSON and the readable output cannot
// disagree on them. Top-level records alone set the bound, and socketed ones are reported
// separately through m_socketedCount.
GroupCounts Groups(const CharacterState& state) { return CountGroups(ItemRecordBytes(state), state.topLevelCount()); }

// The class's 30 skills in display order, each with its place, rule and level.
Json SkillsJson(const CharacterState& s) {
    const std::size_t c = std::min<std::size_t>(s.m_classIndex, kClassCount - 1);
    const ClassSkills& skills = s.m_skillTable[c];
    Json list = Json::array();
    for (int k = 0; k < kDisplaySkills; ++k) {
        const DisplayPlace place = PlaceOfDisplayIndex(k);
        const SkillSlot& slot = SlotAt(skills, k);
        Json& skill = list.emplace_back(Json::object());
        skill["tree"] = Latin1Json(skills.trees[std::size_t(place.tree)].name);
        skill["position"] = place.position;
        skill["name"] = Latin1Json(slot.name);
        skill["requiredLevel"] = slot.requiredLevel;
        Json& prerequisites = skill["prerequisites"] = Json::array();
        for (const std::string_view name : PrerequisiteNames(skills, k)) prerequisites.push_back(Latin1Json(name));
        skill["fileIndex"] = slot.fileIndex;
        skill["level"] = s.m_skillLevels[c][slot.fileIndex % kSkillsPerClass];
    }
    return list;
}

// A field's value as JSON: a text as a string of its stored characters, a box as true or
// false, anything else as its member's number.
Json FieldJson(const FieldEntry& field, const CharacterState& s) {
    if (field.kind == ExchangeKind::Text) return Latin1Json(FieldTextMember(field, s));
    if (field.kind == ExchangeKind::CheckBox) return FieldNumber(field, s) != 0;
    return FieldNumber(field, s);
}

// One key of show --json, in the object's order (ShowOrder): a value of the field table under
// its own key, or another value of the file.
struct JsonKey {
    std::string_view name;
    std::optional<MainField> field;
    std::function<Json(const CharacterState&)> write;  // a value not in the table
    bool boolean = false;   // true or false
    std::string note;  // what the help says of it after its name
};

// How show writes one of the file's other values, and what its help says of it.
JsonKey FileValueKey(FileValue value) {
    using W = std::function<Json(const CharacterState&)>;
    const auto key = [&](W write, std::string note = {}) {
        return JsonKey{KeyName(value), std::nullopt, std::move(write), false, std::move(note)};
    };
    const auto number = [&](auto member, std::string note = {}) {
        return key([member](const CharacterState& s) { return Json(+member(s)); }, std::move(note));
    };
    const auto n = [](int count) { return std::to_string(count); };
    switch (value) {
    case FileValue::TitleItemData: return key([](const CharacterState& s) { return Json(s.m_titleItemData); });
    case FileValue::StatMask: return number([](const CharacterState& s) { return s.statMask(); });
    case FileValue::GoldOverLimit: {
        JsonKey flag = key([](const CharacterState& s) { return Json(s.m_goldOverLimit != 0); });
        flag.boolean = true;
        return flag;
    }
    case FileValue::SkillLevels:
        return key([](const CharacterState& s) {
            return Json(s.m_skillLevels[std::min<std::size_t>(s.m_classIndex, kClassCount - 1)]);
        });
    case FileValue::ItemList: return number([](const CharacterState& s) { return s.m_itemList; });
    case FileValue::ItemCount: return number([](const CharacterState& s) { return s.m_itemCount; });
    case FileValue::SocketedCount: return number([](const CharacterState& s) { return s.m_socketedCount; });
    case FileValue::ItemListEnd: return number([](const CharacterState& s) { return s.m_itemListEnd; });
    case FileValue::VitalsPos: return number([](const CharacterState& s) { return s.m_vitalsPos; });
    case FileValue::FileLength: return number([](const CharacterState& s) { return s.m_fileLength; });
    case FileValue::FormatVersion: return number([](const CharacterState&) { return kFormatVersion; }, " (of this object)");
    case FileValue::FileVersion:
        return number([](const CharacterState&) { return layout::kSupportedVersion; }, " (of the file)");
    case FileValue::Groups:
        return key([](const CharacterState& s) {
            const GroupCounts groups = Groups(s);
            return Json{{"equipped", groups.equipped}, {"backpack", groups.backpack}, {"belt", groups.belt},
                        {"stash", groups.stash}, {"cube", groups.cube}, {"total", groups.total}};
        });
    case FileValue::Items:
        return key([](const CharacterState& s) { return ItemsJson(ItemRecordBytes(s), s.m_itemList, s.m_itemCount); },
                   ": one object per top-level record with offset, named, group, slot, typeNumber, typeName, "
                   "socketed, socketedCount, durability ([current, maximum], null for an item with no durability) "
                   "and gems");
    case FileValue::Skills:
        return key(SkillsJson,
                   ": the class's " + n(kSkillsPerClass) + " skills in the order of the skills dialog (each tree's "
                   "positions 1-" + n(kSkillsPerTree) + ", tree by tree), each with tree, position, name, "
                   "requiredLevel, prerequisites (names), fileIndex (0-" + n(kSkillsPerClass - 1) +
                   ", file order) and level");
    }
    return key([](const CharacterState&) { return Json(); });
}

std::vector<JsonKey> JsonKeys() {
    std::vector<JsonKey> keys;
    for (const ShowKey& key : ShowOrder()) {
        if (const auto* id = std::get_if<MainField>(&key)) {
            const FieldEntry& declared = FieldOf(*id);
            keys.push_back({declared.name, *id, {}, declared.kind == ExchangeKind::CheckBox, {}});
        } else {
            keys.push_back(FileValueKey(std::get<FileValue>(key)));
        }
    }
    return keys;
}

Json CharacterJson(const CharacterState& s) {
    Json object = Json::object();
    for (const JsonKey& key : JsonKeys())
        object[std::string(key.name)] = key.field ? FieldJson(FieldOf(*key.field), s) : key.write(s);
    return object;
}

// The help: the JSON keys from the object's own list, the file version and the skill counts
// from the core.
std::string ShowHelp() {
    const auto n = [](auto value) { return std::to_string(+value); };
    const std::vector<JsonKey> keys = JsonKeys();
    std::string list, booleans;
    std::vector<std::string_view> booleanNames;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) list += keys[i - 1].note.starts_with(":") ? "; " : ", ";
        if (i + 1 == keys.size()) list += "and ";
        list += std::string(keys[i].name) + keys[i].note;
        if (keys[i].boolean) booleanNames.push_back(keys[i].name);
    }
    for (std::size_t i = 0; i < booleanNames.size(); ++i)
        booleans += (i == 0 ? "" : i + 1 == booleanNames.size() ? " and " : ", ") + std::string(booleanNames[i]);
    list += ". " + booleans + " are true or false";
    return
    "Usage: kestrune-cli show [--json | " + std::string(kTextconv) + "] FILE\n"
    "Prints the character held in FILE (a .d2s file of file version " + n(layout::kSupportedVersion) +
    ") as it is loaded,\n"
    "before any correction, with the skills of its class tree by tree: each skill's name,\n"
    "the character level it requires and its level.\n"
    "\n" +
    "  " + Wrapped("--json      one JSON object whose keys are the loaded values: " + list, 14, 91) +
    "  " + Wrapped(std::string(kTextconv) + "  for git diff (a textconv driver): the listing without its File line, "
                   "and for a file that does not load \"Does not load: REASON\" in its place, with exit "
                   "status 0. With \"*.d2s diff=d2s\" in .gitattributes: git config diff.d2s.textconv "
                   "\"kestrune-cli show " + std::string(kTextconv) + "\"", 14, 91) +
    "  -h, --help  this text\n"
    "\n"
    "Exit status: 0 shown, 1 the file cannot be read or is refused, 2 usage error.\n";
}

// What show adds after a value: the number a list entry stands for, the gold limits.
std::string Detail(const FieldEntry& field, const CharacterState& s) {
    const auto n = [](auto value) { return std::to_string(+value); };
    // The gold limits are looked up by level, so they are asked for only when the level is in
    // range. Otherwise the gold line shows its value without a limit.
    const bool levelKnown = s.m_level >= kMinLevel && s.m_level <= kMaxLevel;
    switch (field.id) {
    case MainField::Class:
    case MainField::Location: return " (" + n(FieldNumber(field, s)) + ")";
    case MainField::Title: return " (title byte " + n(s.m_title) + ")";
    case MainField::Hardcore: return " (status " + n(s.m_status) + ")";
    case MainField::GoldPerson: return levelKnown ? " (limit " + n(PersonGoldLimit(s.m_level)) + ")" : "";
    case MainField::GoldStash: return levelKnown ? " (limit " + n(StashGoldLimit(s.m_level)) + ")" : "";
    default: return "";
    }
}

// The skills tree by tree, in the dialog's order; nothing for a class the table does not know.
void PrintSkillsReadable(std::ostream& out, const CharacterState& s) {
    // This has to come before the lookups below, which index both tables with the class unclamped.
    if (s.m_classIndex >= kClassCount) return;
    out << "Skills:\n";
    const ClassSkills& skills = s.m_skillTable[s.m_classIndex];
    for (int k = 0; k < kDisplaySkills; ++k) {
        const DisplayPlace place = PlaceOfDisplayIndex(k);
        // Positions count from 1 within each tree and the display order finishes one tree before
        // the next, so position 1 marks the point where a new heading is due.
        if (place.position == 1) out << "  " << skills.trees[std::size_t(place.tree)].name << '\n';
        const SkillSlot& slot = SlotAt(skills, k);
        // std::left and std::right stay in force until changed, while setw covers only the next
        // value, hence the repeated settings. A name longer than 20 characters is not cut; it
        // pushes the rest of its row to the right.
        out << "    " << std::left << std::setw(20) << slot.name << " required level " << std::right
            << std::setw(2) << +slot.requiredLevel << ", level "
            << +s.m_skillLevels[s.m_classIndex][slot.fileIndex % kSkillsPerClass] << '\n';
    }
}

}  // namespace

// The values under the main window's labels, each with what the number means.
std::string ReadableCharacter(const CharacterState& s, bool withFileLine) {
    std::ostringstream out;
    const auto line = [&](std::string_view label, const std::string& value) {
        out << std::left << std::setw(17) << (std::string(label) + ":") << ' ' << value << '\n';
    };
    const auto n = [](auto value) { return std::to_string(+value); };

    if (withFileLine) line("File", s.m_filePath + " (" + n(s.m_fileLength) + " bytes)");
    for (const FieldEntry& field : MainFields()) {
        if (field.id == MainField::FilePath || PairOwner(field.id)) continue;  // shown with its owner
        std::string label(field.label), value = ShownValue(field, s);
        if (field.paired != field.id && field.input == FieldInput::Points) {
            value = FieldNumber(FieldOf(field.paired), s) ? value + " (stored in the file)"
                                                           : "not stored in the file (value " + value + ")";
        } else if (field.paired != field.id) {
            label = RowLabel(field);  // "Life", shown with its maximum
            value += " / " + ShownValue(FieldOf(field.paired), s);
        }
        line(label, value + Detail(field, s));
        if (field.id == MainField::GoldStash && s.m_goldOverLimit)
            line("Gold over limit", "yes: the editor lowers both gold values to the limits when it loads");
    }
    std::ostringstream mask;
    mask << "0x" << std::hex << std::uppercase << std::setw(4) << std::setfill('0') << s.statMask();
    line("Stats mask", mask.str());

    PrintSkillsReadable(out, s);
    const GroupCounts groups = Groups(s);
    line("Items", n(s.topLevelCount()) + " top-level records, " + n(s.m_socketedCount) + " socketed records");
    out << "  equipped " << groups.equipped << ", backpack " << groups.backpack << ", belt " << groups.belt
        << ", stash " << groups.stash << ", cube " << groups.cube << ", total " << groups.total << '\n';
    PrintItemsReadable(out, ItemRecordBytes(s), s.m_itemCount);
    return out.str();
}

int RunShow(const Args& args) {
    bool json = false, textconv = false;
    const auto parsed = ParseCommandWords(args, "show", {{"--json", &json}, {kTextconv, &textconv}});
    if (!parsed) return 2;
    if (parsed->help) {
        std::cout << ShowHelp();
        return 0;
    }
    if (parsed->files.empty()) return UsageError("show", "no FILE given");
    if (parsed->files.size() > 1) return UsageError("show", "only one FILE can be shown, " + parsed->files[1] + " is one too many");
    if (json && textconv) return UsageError("show", "--json and " + std::string(kTextconv) + " do not go together");
    const std::string& file = parsed->files.front();
    CharacterState state = NewCharacterState();
    if (textconv) {
        // For git diff: what the file holds, never its (temporary) path, and a file that does
        // not load says why in place of its values, so that the diff goes on.
        if (const auto problem = LoadOrProblem(file, state)) {
            std::cout << "Does not load: " << (problem->unreadable ? "cannot read it: " : "") << problem->reason << '\n';
            return 0;
        }
    } else if (!LoadFileArgument(file, state)) {
        return 1;
    }
    EnsureSkillTable(state);  // both listings show the loaded class's skills
    if (json)
        PrintJson(CharacterJson(state));
    else
        std::cout << ReadableCharacter(state, !textconv);
    return 0;
}

}  // namespace kestrune::cli
