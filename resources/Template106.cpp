// Dialog template 106 (the main window) and menu 105. Positions and sizes in dialog units.
#include "resources/Template106.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "editing/MainFields.h"
#include "resources/Template106Labels.h"
#include "tables/CharacterNames.h"
#include "tables/HardcoreModes.h"

namespace kestrune {
namespace {

using K = ControlKind;
using namespace ids106;
namespace l = labels106;

// A command with its text, for the commands that stand both in the button column and in the
// Edit menu under the same text.
struct Command {
    int id;
    const char* text;
};

constexpr Command kMaximizeStatsCommand{kMaximizeAllStats, "Ma&ximize all stats"};
constexpr Command kMaximizeSkillsCommand{kMaximizeAllSkills, "&Maximize all skills"};
constexpr Command kMaximizeGoldCommand{kMaximizeGold, "Maximize gol&d"};
constexpr Command kWaypointsCommand{kWaypointsQuests, "Alter &Waypoints and Quests"};
constexpr Command kSkillsCommand{kAlterSkills, "Alter S&kills"};
constexpr Command kInventoryCommand{kAlterInventory, "Alter &Inventory"};
constexpr Command kMiscellaneousCommand{kMiscellaneous, "Alter Mis&cellaneous"};

ControlTemplate Button(int id, const char* text, int y, unsigned styles) {
    return {.id = id, .kind = K::PushButton, .text = text, .x = 337, .y = y, .w = 103, .h = 21,
            .styles = styles};
}

ControlTemplate Button(const Command& command, int y, unsigned styles) {
    return Button(command.id, command.text, y, styles);
}

MenuItemTemplate Item(const Command& command) { return {.id = command.id, .text = command.text}; }

// A label at x 7 on the row of the control at `y`.
ControlTemplate LeftLabel(std::string text, int y) {
    return {.kind = K::StaticText, .text = text, .x = 7, .y = y + 2, .w = 56, .h = 8};
}

// A label at x 181 on the row of the control at `y`.
ControlTemplate MiddleLabel(std::string text, int y) {
    return {.kind = K::StaticText, .text = text, .x = 181, .y = y + 2, .w = 56, .h = 8};
}

ControlTemplate DigitsEdit(int id, int x, int y, int w) {
    return {.id = id, .kind = K::Edit, .x = x, .y = y, .w = w, .h = 12,
            .styles = kDigitsOnly | kDisabled};
}

// The label of a field, from the field table.
std::string Label(MainField field) { return std::string(FieldOf(field).label); }

// A row of the left column: the field's label and its number edit.
std::vector<ControlTemplate> LeftDigits(MainField field, int x, int y, int w) {
    return {LeftLabel(Label(field), y), DigitsEdit(ControlOf(field), x, y, w)};
}

// A control whose label is not just before it carries its name itself.
ControlTemplate Named(ControlTemplate control, std::string name) {
    control.name = std::move(name);
    return control;
}

// "Life, Current": the row's label and the column head.
std::string PairName(const std::string& row, const char* head) { return row + ", " + head; }

// A row of the middle column: the row's label, the current value and the maximum under their
// heads.
std::vector<ControlTemplate> CurrentAndMax(MainField current, int y) {
    const FieldEntry& field = FieldOf(current);
    const std::string row = RowLabel(field);
    return {MiddleLabel(row, y),
            Named(DigitsEdit(ControlOf(current), 246, y, 37), PairName(row, l::kCurrentHead)),
            Named(DigitsEdit(ControlOf(field.paired), 289, y, 37), PairName(row, l::kMaxHead))};
}

// The controls of `groups` one after the other.
std::vector<ControlTemplate> Join(std::initializer_list<std::vector<ControlTemplate>> groups) {
    std::vector<ControlTemplate> controls;
    for (const auto& group : groups) controls.insert(controls.end(), group.begin(), group.end());
    return controls;
}

// The points edit beside its check box: the box's question as a plain name.
std::string PointsName(std::string_view question) {
    if (question.ends_with('?')) question.remove_suffix(1);
    return std::string(question);
}

ControlTemplate DropDown(int id, int y, std::vector<std::string> items) {
    return {.id = id, .kind = K::DropDownList, .x = 69, .y = y, .w = 102, .h = 87,
            .styles = kDisabled, .items = std::move(items)};
}

// A list's entries from a table of names.
template <std::size_t N>
std::vector<std::string> Entries(const std::array<std::string_view, N>& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

ControlTemplate Credit(const char* caption, int y) {
    return {.kind = K::StaticText, .text = caption, .x = 113, .y = y, .w = 77, .h = 8};
}

ControlTemplate CreditName(int id, const char* name, int y) {
    return {.id = id, .kind = K::StaticText, .text = name, .x = 198, .y = y, .w = 133, .h = 8};
}

DialogTemplate Make106() {
    DialogTemplate t;
    t.id = kTemplate;
    t.caption = "Kestrune";
    t.width = 447;
    t.height = 308;
    t.fontFace = "MS Sans Serif";
    t.fontPointSize = 8;
    t.styles = kSystemMenu | kMinimizeBox | kFixedSize;
    t.menuId = kMenu;
    // One list in tab order, made of groups of controls and of the rows that repeat.
    t.controls = Join({
        // Command buttons, first in the tab order so the focus starts on "&Load a save game".
        {Button(kLoad, "&Load a save game", 7, kNoStyle),
         Button(kSave, "&Save changes", 30, kDisabled),
         Button(kRestoreBackup, "&Restore backup", 54, kNoStyle),
         Button(kMaximizeStatsCommand, 79, kDisabled),
         Button(kMaximizeSkillsCommand, 103, kDisabled),
         Button(kMaximizeGoldCommand, 127, kDisabled),
         Button(kWaypointsCommand, 151, kDisabled),
         Button(kSkillsCommand, 175, kDisabled),
         Button(kInventoryCommand, 199, kDisabled),
         Button(kMiscellaneousCommand, 223, kDisabled),
         Button(kExit, "E&xit", 275, kNoStyle)},

        // Value controls with their labels, in tab order.
        {LeftLabel(Label(MainField::FilePath), 109),
         {.id = kFilePath, .kind = K::Edit, .x = 69, .y = 109, .w = 257, .h = 12,
          .styles = kReadOnly | kDisabled},
         LeftLabel(Label(MainField::Name), 125),
         {.id = kName, .kind = K::Edit, .x = 69, .y = 125, .w = 102, .h = 12, .styles = kDisabled,
          .textLimit = int(FieldOf(MainField::Name).maxChars)},
         LeftLabel(Label(MainField::Title), 140),
         DropDown(kTitleList, 140, {"1", "2", "3", "4"}),
         LeftLabel(Label(MainField::Class), 156),
         DropDown(kClassList, 156, Entries(kClassNames)),
         LeftLabel(Label(MainField::Location), 172),
         DropDown(kLocationList, 172, Entries(kLocationNames)),
         LeftLabel(Label(MainField::Hardcore), 188),
         DropDown(kHardcoreList, 188, Entries(kHardcoreModeNames))},
        LeftDigits(MainField::Level, 134, 205, 37),
        LeftDigits(MainField::Experience, 69, 221, 102),
        LeftDigits(MainField::Strength, 134, 237, 37),
        LeftDigits(MainField::Dexterity, 134, 252, 37),
        LeftDigits(MainField::Vitality, 134, 268, 37),
        LeftDigits(MainField::Energy, 134, 284, 37),

        {MiddleLabel(Label(MainField::GoldPerson), 125),
         DigitsEdit(kGoldPerson, 246, 125, 80),
         MiddleLabel(Label(MainField::GoldStash), 140),
         DigitsEdit(kGoldStash, 246, 140, 80),
         {.kind = K::StaticText, .text = l::kCurrentHead, .x = 246, .y = 160, .w = 37, .h = 8,
          .styles = kCentred},
         {.kind = K::StaticText, .text = l::kMaxHead, .x = 289, .y = 160, .w = 37, .h = 8,
          .styles = kCentred}},
        CurrentAndMax(MainField::Life, 172),
        CurrentAndMax(MainField::Mana, 188),
        CurrentAndMax(MainField::Stamina, 205),
        {{.id = kStatPointsBox, .kind = K::CheckBox, .text = Label(MainField::HasStatPoints), .x = 181,
          .y = 221, .w = 101, .h = 8, .styles = kDisabled},
         Named(DigitsEdit(kStatPointsEdit, 289, 221, 37), PointsName(Label(MainField::HasStatPoints))),
         {.id = kSkillPointsBox, .kind = K::CheckBox, .text = Label(MainField::HasSkillPoints), .x = 181,
          .y = 237, .w = 101, .h = 8, .styles = kDisabled},
         Named(DigitsEdit(kSkillPointsEdit, 289, 237, 37), PointsName(Label(MainField::HasSkillPoints)))},

        // Upper area: logo, credits and links.
        {{.id = kLogoLink, .kind = K::StaticBitmap, .x = 7, .y = 7, .w = 94, .h = 41, .bitmap = kLogoBitmap,
          .name = "Kestrune web page"},
         {.kind = K::StaticText, .text = "Pictures drawn for Kestrune by its developers.",
          .x = 7, .y = 54, .w = 96, .h = 22},
         {.id = kFanSiteLink, .kind = K::StaticBitmap, .x = 113, .y = 75, .w = 21, .h = 20,
          .bitmap = kSmallBitmap, .name = "Kestrune fan site"},
         {.id = kHomePageLink, .kind = K::StaticText, .text = "Visit the Kestrune web page for news!",
          .x = 143, .y = 81, .w = 176, .h = 8},
         Credit("Programming:", 7),
         CreditName(kMailLink, "The Kestrune developers", 7),
         Credit("Save game mapping:", 19),
         CreditName(kUnusedId, "The Kestrune developers", 19),
         Credit("Testing:", 47),
         CreditName(kUnusedId, "The Kestrune testers", 47),
         Credit("HTML Help file:", 59),
         CreditName(kUnusedId, "The Kestrune developers", 59),
         {.id = kHelpLink, .kind = K::StaticText, .text = "Read Help file", .x = 223, .y = 275,
          .w = 103, .h = 21, .styles = kCentred},

         // Enter sends command 1; the button itself is never seen.
         {.id = kIdOk, .kind = K::DefPushButton, .text = "&OK", .x = 183, .y = 282, .w = 15, .h = 14,
          .styles = kHidden}},
    });
    return t;
}

MenuTemplate Make105() {
    MenuTemplate m;
    m.id = kMenu;
    m.popups = {
        {.text = "&File",
         .items = {{.id = kLoad, .text = "&Open character", .shortcut = "Ctrl+O"},
                   {.id = kRecentMenu, .text = "Recent &characters", .submenu = true},
                   {.id = kReload, .text = "Reload from &disk", .greyed = true, .shortcut = "Ctrl+R"},
                   {.id = kSave, .text = "&Save character", .greyed = true, .shortcut = "Ctrl+S"},
                   {.id = kSaveAs, .text = "Save character &as...", .greyed = true, .shortcut = "Ctrl+Shift+S"},
                   {.id = kRestoreBackup, .text = "&Restore character"},
                   {.id = kExit, .text = "&Exit", .shortcut = "Ctrl+Q"}}},
        {.text = "&Edit",
         .items = {Item(kMaximizeStatsCommand), Item(kMaximizeSkillsCommand),
                   Item(kMaximizeGoldCommand), {.separator = true}, Item(kWaypointsCommand),
                   Item(kSkillsCommand), Item(kInventoryCommand), Item(kMiscellaneousCommand),
                   {.separator = true},
                   // Greyed until there is a step to take back or to make again.
                   {.id = kUndo, .text = "&Undo", .greyed = true, .shortcut = "Ctrl+Z"},
                   {.id = kRedo, .text = "&Redo", .greyed = true, .shortcut = "Ctrl+Shift+Z"}},
         .greyed = true},
        {.text = "&Help", .items = {{.id = kHtmlHelp, .text = "HTM&L help", .shortcut = "F1"}}},
    };
    return m;
}

}  // namespace

const DialogTemplate& Template106() {
    static const DialogTemplate t = Make106();
    return t;
}

const MenuTemplate& Menu105() {
    static const MenuTemplate m = Make105();
    return m;
}

const MenuItemTemplate* MenuItem(int id) {
    for (const MenuPopupTemplate& popup : Menu105().popups)
        for (const MenuItemTemplate& item : popup.items)
            if (!item.separator && item.id == id) return &item;
    return nullptr;
}

std::string CommandText(int id) {
    const MenuItemTemplate* item = MenuItem(id);
    if (!item) return {};
    // "&x" marks the key x; "&&" is a '&' of the text.
    std::string text;
    for (std::size_t i = 0; i < item->text.size(); ++i) {
        if (item->text[i] == '&' && i + 1 < item->text.size()) ++i;
        text += item->text[i];
    }
    return text;
}

}  // namespace kestrune
