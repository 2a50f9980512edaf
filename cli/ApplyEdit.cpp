// The main window without a window: the fields show the working state (every command ends
// with ShowValues), an edit types one text into its field and leaves it, and the core's rules
// decide what follows. The fields are the core's exchange, addressed by field.
#include "cli/ApplyEdit.h"

#include <map>

#include "editing/Latin1TextProblem.h"
#include "editing/FieldChecks.h"
#include "editing/MainCommands.h"
#include "editing/MainExchange.h"
#include "editing/MainFields.h"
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

// The field table's label of the field the exchange's `key` stands for, for messages.
std::string LabelOf(int key) {
    const auto field = FieldOfKey(key);
    return field ? std::string(FieldOf(*field).label) : std::string("value");
}

bool Refuse(const Edit& edit, MainField field, std::string_view message) {
    PrintError(edit.shown + ": " + std::string(FieldOf(field).label) + ": " + std::string(message));
    return false;
}

// A refusal of a value that `edit` did not type: the file holds it out of range, so the
// message says so and names the option that sets it.
bool RefuseHeld(const Edit& edit, const ControlValues& shown, const ExchangeFailure& failure) {
    const auto held = shown.texts.find(failure.controlId);
    std::string line = edit.shown + ": the file holds " + LabelOf(failure.controlId);
    if (held != shown.texts.end()) line += " " + held->second;
    line += ", which is refused: " + failure.message;
    const auto field = FieldOfKey(failure.controlId);
    if (const auto option = field ? OptionOfField(*field) : std::nullopt)
        line += " Set it first, with " + std::string(*option) + " N before this edit.";
    PrintError(line);
    return false;
}

// The exchange over every field, with `typed` in `field` when given; a refusal is reported,
// naming the file's value when it is not the one typed.
bool Exchange(CharacterState& state, const Edit& edit, MainField field = MainField::FilePath,
              const std::string* typed = nullptr) {
    const ControlValues shown = ShowValues(state);
    std::map<int, std::string> texts;
    if (typed) texts[FieldKey(field)] = *typed;
    const auto failure = TakeTyped(MainExchange(state), texts);
    if (!failure) return true;
    if (typed && failure->controlId == FieldKey(field)) return Refuse(edit, field, failure->message);
    return RefuseHeld(edit, shown, *failure);
}

// Leaves `field` after typing `typed` into it (nothing typed for a list).
bool LeaveField(CharacterState& state, const Edit& edit, MainField field, const std::string* typed) {
    if (!Exchange(state, edit, field, typed)) return false;
    const FieldCheckResult result = CheckLeftField(state, field);
    if (result.goldWarning) {
        PrintWarning(result.notice->text);
        FinishGoldCorrection(state);
        return true;
    }
    if (result.notice) return Refuse(edit, field, result.notice->text);
    return true;
}

// The name as the file holds it: the terminal's UTF-8 becomes 8-bit characters.
bool TypeName(CharacterState& state, const Edit& edit) {
    // The window's exchange refuses such a name with the same message.
    if (const auto problem = Latin1TextProblem(edit.text)) return Refuse(edit, MainField::Name, *problem);
    // Leaving the field refuses a name that cannot name the character's files, as the window
    // does, before anything is written.
    const std::string name = *Utf8ToLatin1(edit.text);
    return LeaveField(state, edit, MainField::Name, &name);
}

// The points box (as the field's paired box), then its edit.
bool SetPoints(CharacterState& state, const Edit& edit) {
    const FieldEntry& count = FieldOf(edit.field);
    const bool stored = FieldNumber(FieldOf(count.paired), state) != 0;
    const auto toggle = count.paired == MainField::HasStatPoints ? ToggleStatPoints : ToggleSkillPoints;
    if (edit.off) {
        if (stored) toggle(state);
        return true;
    }
    if (!stored) toggle(state);  // the box is ticked first, which enables the edit
    return LeaveField(state, edit, edit.field, &edit.text);
}

// A value of the field table, as the window changes it.
bool SetField(CharacterState& state, const Edit& edit) {
    switch (FieldOf(edit.field).input) {
    case FieldInput::Typed:
        if (edit.field == MainField::Name) return TypeName(state, edit);
        return LeaveField(state, edit, edit.field, &edit.text);
    case FieldInput::Class: {
        bool taken = true;
        ChangeClass(state, edit.number, [&] { taken = Exchange(state, edit); });
        return taken;
    }
    case FieldInput::Title:
        ChooseTitle(state, edit.number);
        return true;
    case FieldInput::Location:
        state.m_location = edit.number;  // the list's selection; the next exchange takes it
        return true;
    case FieldInput::Hardcore:
        ChooseHardcoreEntry(state, edit.number);
        return LeaveField(state, edit, edit.field, nullptr);
    case FieldInput::Points:
        return SetPoints(state, edit);
    case FieldInput::None:
        break;
    }
    return false;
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
        return SetField(state, edit);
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
