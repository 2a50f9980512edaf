// The main window without a window: the controls show the working state (every command ends
// with ShowValues), an edit types one text into them and leaves the field, and the core's
// rules decide what follows.
#include "cli/ApplyEdit.h"

#include <map>

#include "editing/Latin1TextProblem.h"
#include "editing/FieldChecks.h"
#include "editing/MainCommands.h"
#include "editing/MainExchange.h"
#include "resources/Template106Ids.h"
#include "resources/Template106Labels.h"
#include "editing/MainMessages.h"
#include "editing/SkillLevelField.h"
#include "editing/SkillRules.h"
#include "saving/SaveMessages.h"
#include "saving/SaveNames.h"
#include "cli/CliText.h"
#include "tables/CharacterNames.h"
#include "cli/InventoryEdits.h"
#include "cli/SetEdits.h"

namespace kestrune::cli {

namespace {

namespace c = ids106;

// The main window's label of each control, for messages; a pair's edits add their column.
std::string LabelOf(int control) {
    namespace l = labels106;
    const auto current = [](const char* row) { return std::string(row) + " (current)"; };
    const auto maximum = [](const char* row) { return std::string(row) + " (max)"; };
    static const std::map<int, std::string> labels = {
        {c::kFilePath, l::kFilePath}, {c::kName, l::kName}, {c::kLevel, l::kLevel},
        {c::kExperience, l::kExperience}, {c::kStrength, l::kStrength}, {c::kDexterity, l::kDexterity},
        {c::kVitality, l::kVitality}, {c::kEnergy, l::kEnergy}, {c::kGoldPerson, l::kGoldPerson},
        {c::kGoldStash, l::kGoldStash}, {c::kLife, current(l::kLife)}, {c::kMaxLife, maximum(l::kLife)},
        {c::kMana, current(l::kMana)}, {c::kMaxMana, maximum(l::kMana)}, {c::kStamina, current(l::kStamina)},
        {c::kMaxStamina, maximum(l::kStamina)}, {c::kStatPointsEdit, "Stat points"},
        {c::kSkillPointsEdit, "Skill points"}, {c::kHardcoreList, l::kHardcore},
        {c::kLocationList, l::kLocation}, {c::kStatPointsBox, l::kStatPointsBox},
        {c::kSkillPointsBox, l::kSkillPointsBox}};
    const auto it = labels.find(control);
    return it == labels.end() ? std::string("value") : it->second;
}

bool Refuse(const Edit& edit, int control, std::string_view message) {
    PrintError(edit.shown + ": " + LabelOf(control) + ": " + std::string(message));
    return false;
}

// A refusal of a value that `edit` did not type: the file holds it out of range, so the
// message says so and names the option that sets it.
bool RefuseHeld(const Edit& edit, const ControlValues& shown, const ExchangeFailure& failure) {
    const auto held = shown.texts.find(failure.controlId);
    std::string line = edit.shown + ": the file holds " + LabelOf(failure.controlId);
    if (held != shown.texts.end()) line += " " + held->second;
    line += ", which is refused: " + failure.message;
    if (const auto option = OptionOfControl(failure.controlId))
        line += " Set it first, with " + std::string(*option) + " N before this edit.";
    PrintError(line);
    return false;
}

// The exchange over every control, with `typed` in `control` when given; a refusal is
// reported, naming the file's value when it is not the one typed.
bool Exchange(CharacterState& state, const Edit& edit, int control = 0, const std::string* typed = nullptr) {
    const ControlValues shown = ShowValues(MainExchange(state));
    std::map<int, std::string> texts;
    if (typed) texts[control] = *typed;
    const auto failure = TakeTyped(MainExchange(state), texts);
    if (!failure) return true;
    if (typed && failure->controlId == control) return Refuse(edit, failure->controlId, failure->message);
    return RefuseHeld(edit, shown, *failure);
}

// Leaves `control` after typing `typed` into it (nothing typed for a list).
bool LeaveField(CharacterState& state, const Edit& edit, int control, const std::string* typed) {
    if (!Exchange(state, edit, control, typed)) return false;
    const FieldCheckResult result = CheckLeftField(state, control);
    if (result.goldWarning) {
        PrintWarning(result.notice->text);
        FinishGoldCorrection(state);
        return true;
    }
    if (result.notice) return Refuse(edit, control, result.notice->text);
    return true;
}

// The name as the file holds it: the terminal's UTF-8 becomes 8-bit characters.
bool TypeName(CharacterState& state, const Edit& edit) {
    // The window's exchange refuses such a name with the same message.
    if (const auto problem = Latin1TextProblem(edit.text)) return Refuse(edit, c::kName, *problem);
    // Leaving the field refuses a name that cannot name the character's files, as the window
    // does, before anything is written.
    const std::string name = *Utf8ToLatin1(edit.text);
    return LeaveField(state, edit, c::kName, &name);
}

bool SetPoints(CharacterState& state, const Edit& edit, std::uint32_t& flag, bool (*toggle)(CharacterState&),
               int editControl) {
    if (edit.off) {
        if (flag) toggle(state);
        return true;
    }
    if (!flag) toggle(state);  // the box is ticked first, which enables the edit
    return LeaveField(state, edit, editControl, &edit.text);
}

// One level typed into a level edit of the skills dialog. A skill given by name is looked up
// in the character's class as it is now.
bool SetSkill(CharacterState& state, const Edit& edit) {
    int fileIndex = edit.number;
    std::string skill = std::to_string(edit.number);
    if (!edit.skillName.empty()) {
        const auto found = FindSkillByName(EnsureSkillTable(state)[state.m_classIndex % kClassCount], edit.skillName);
        if (!found) {
            PrintError(edit.shown + ": the " + std::string(kClassNames[state.m_classIndex % kClassCount]) +
                       " has no skill called \"" + edit.skillName + "\"");
            return false;
        }
        fileIndex = *found;
        skill = edit.skillName;
    }
    std::uint8_t level = 0;
    if (const auto failure = TakeTyped(ExchangeTable{SkillLevelField(0, level)}, {{0, edit.text}})) {
        PrintError(edit.shown + ": skill " + skill + ": " + failure->message);
        return false;
    }
    return SetSkillLevel(state, fileIndex, level);
}

}  // namespace

bool ApplyEdit(CharacterState& state, const Edit& edit) {
    switch (edit.kind) {
    case EditKind::Field:
        if (edit.control == c::kName) return TypeName(state, edit);
        return LeaveField(state, edit, edit.control, &edit.text);
    case EditKind::Class: {
        bool taken = true;
        ChangeClass(state, edit.number, [&] { taken = Exchange(state, edit); });
        return taken;
    }
    case EditKind::Title:
        ChooseTitle(state, edit.number);
        return true;
    case EditKind::Location:
        state.m_location = edit.number;  // the list's selection; the next exchange takes it
        return true;
    case EditKind::Status:
        ChooseHardcoreEntry(state, edit.number);
        return LeaveField(state, edit, c::kHardcoreList, nullptr);
    case EditKind::StatPoints:
        return SetPoints(state, edit, state.m_hasStatPoints, ToggleStatPoints, c::kStatPointsEdit);
    case EditKind::SkillPoints:
        return SetPoints(state, edit, state.m_hasSkillPoints, ToggleSkillPoints, c::kSkillPointsEdit);
    case EditKind::Skill:
        return SetSkill(state, edit);
    case EditKind::MaximizeStats:
        MaximizeAllStats(state);
        return true;
    case EditKind::MaximizeGold:
        MaximizeGold(state);
        return true;
    case EditKind::MaximizeSkills:
        MaximizeAllSkills(state);
        return true;
    case EditKind::Convert:
    case EditKind::Durability:
    case EditKind::MaxDurability:
    case EditKind::Socket:
    case EditKind::Unsocket:
    case EditKind::Gems:
        return ApplyInventoryEdit(state, edit);
    }
    return false;
}

}  // namespace kestrune::cli
