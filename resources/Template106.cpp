// Dialog template 106 (the main window) and menu 105. Positions and sizes in dialog units.
#include "resources/Template106.h"

namespace kestrune {
namespace {

using K = ControlKind;

ControlTemplate Button(int id, const char* text, int y, unsigned styles) {
    return {.id = id, .kind = K::PushButton, .text = text, .x = 337, .y = y, .w = 103, .h = 21,
            .styles = styles};
}

// A label at x 7 on the row of the control at `y`.
ControlTemplate LeftLabel(const char* text, int y) {
    return {.kind = K::StaticText, .text = text, .x = 7, .y = y + 2, .w = 56, .h = 8};
}

// A label at x 181 on the row of the control at `y`.
ControlTemplate MiddleLabel(const char* text, int y) {
    return {.kind = K::StaticText, .text = text, .x = 181, .y = y + 2, .w = 56, .h = 8};
}

ControlTemplate DigitsEdit(int id, int x, int y, int w) {
    return {.id = id, .kind = K::Edit, .x = x, .y = y, .w = w, .h = 12,
            .styles = kDigitsOnly | kDisabled};
}

ControlTemplate DropDown(int id, int y, std::vector<std::string> items) {
    return {.id = id, .kind = K::DropDownList, .x = 69, .y = y, .w = 102, .h = 87,
            .styles = kDisabled, .items = std::move(items)};
}

ControlTemplate Credit(const char* caption, int y) {
    return {.kind = K::StaticText, .text = caption, .x = 113, .y = y, .w = 77, .h = 8};
}

ControlTemplate CreditName(int id, const char* name, int y) {
    return {.id = id, .kind = K::StaticText, .text = name, .x = 198, .y = y, .w = 133, .h = 8};
}

DialogTemplate Make106() {
    DialogTemplate t;
    t.id = 106;
    t.caption = "Kestrune";
    t.width = 447;
    t.height = 308;
    t.fontFace = "MS Sans Serif";
    t.fontPointSize = 8;
    t.styles = kSystemMenu | kMinimizeBox | kFixedSize;
    t.menuId = 105;
    t.controls = {
        // Command buttons, first in the tab order so the focus starts on "&Load a save game".
        Button(1000, "&Load a save game", 7, kNoStyle),
        Button(1001, "&Save changes", 30, kDisabled),
        Button(1018, "&Restore backup", 54, kNoStyle),
        Button(1089, "Ma&ximize all stats", 79, kDisabled),
        Button(1090, "&Maximize all skills", 103, kDisabled),
        Button(1091, "Maximize gol&d", 127, kDisabled),
        Button(1092, "Alter &Waypoints and Quests", 151, kDisabled),
        Button(1093, "Alter S&kills", 175, kDisabled),
        Button(1180, "Alter &Inventory", 199, kDisabled),
        Button(1183, "Alter Mis&cellaneous", 223, kDisabled),
        Button(1181, "E&xit", 275, kNoStyle),

        // Value controls with their labels, in tab order.
        LeftLabel("Filename", 109),
        {.id = 1002, .kind = K::Edit, .x = 69, .y = 109, .w = 257, .h = 12,
         .styles = kReadOnly | kDisabled},
        LeftLabel("Name", 125),
        {.id = 1003, .kind = K::Edit, .x = 69, .y = 125, .w = 102, .h = 12, .styles = kDisabled,
         .textLimit = 15},
        LeftLabel("Title", 140),
        DropDown(1094, 140, {"1", "2", "3", "4"}),
        LeftLabel("Class", 156),
        DropDown(1019, 156, {"Amazon", "Sorceress", "Necromancer", "Paladin", "Barbarian"}),
        LeftLabel("Location", 172),
        DropDown(1020, 172,
                 {"Rogue Encampment", "Lut Gholein", "Kurast Docks", "Pandemonium Fortress"}),
        LeftLabel("Hardcore Mode", 188),
        DropDown(1095, 188, {"Non-Hardcore, never died", "Living Hardcore",
                             "Non-Hardcore, has died", "Dead Hardcore"}),
        LeftLabel("Level", 205),
        DigitsEdit(1004, 134, 205, 37),
        LeftLabel("Experience", 221),
        DigitsEdit(1015, 69, 221, 102),
        LeftLabel("Strength", 237),
        DigitsEdit(1005, 134, 237, 37),
        LeftLabel("Dexterity", 252),
        DigitsEdit(1007, 134, 252, 37),
        LeftLabel("Vitality", 268),
        DigitsEdit(1008, 134, 268, 37),
        LeftLabel("Energy", 284),
        DigitsEdit(1006, 134, 284, 37),

        MiddleLabel("Gold on person", 125),
        DigitsEdit(1016, 246, 125, 80),
        MiddleLabel("Gold in stash", 140),
        DigitsEdit(1017, 246, 140, 80),
        {.kind = K::StaticText, .text = "Current", .x = 246, .y = 160, .w = 37, .h = 8,
         .styles = kCentred},
        {.kind = K::StaticText, .text = "Max", .x = 289, .y = 160, .w = 37, .h = 8,
         .styles = kCentred},
        MiddleLabel("Life", 172),
        DigitsEdit(1010, 246, 172, 37),
        DigitsEdit(1009, 289, 172, 37),
        MiddleLabel("Mana", 188),
        DigitsEdit(1012, 246, 188, 37),
        DigitsEdit(1011, 289, 188, 37),
        MiddleLabel("Stamina", 205),
        DigitsEdit(1014, 246, 205, 37),
        DigitsEdit(1013, 289, 205, 37),
        {.id = 1021, .kind = K::CheckBox, .text = "Stat points to allocate?", .x = 181, .y = 221,
         .w = 101, .h = 8, .styles = kDisabled},
        DigitsEdit(1023, 289, 221, 37),
        {.id = 1022, .kind = K::CheckBox, .text = "Skill points to allocate?", .x = 181,
         .y = 237, .w = 101, .h = 8, .styles = kDisabled},
        DigitsEdit(1024, 289, 237, 37),

        // Upper area: logo, credits and links.
        {.id = 1096, .kind = K::StaticBitmap, .x = 7, .y = 7, .w = 94, .h = 41, .bitmap = 103},
        {.kind = K::StaticText, .text = "Pictures drawn for Kestrune by its developers.",
         .x = 7, .y = 54, .w = 96, .h = 22},
        {.id = 1097, .kind = K::StaticBitmap, .x = 113, .y = 75, .w = 21, .h = 20,
         .bitmap = 104},
        {.id = 1098, .kind = K::StaticText, .text = "Visit the Kestrune web page for news!",
         .x = 143, .y = 81, .w = 176, .h = 8},
        Credit("Programming:", 7),
        CreditName(1099, "The Kestrune developers", 7),
        Credit("Save game mapping:", 19),
        CreditName(kUnusedId, "The Kestrune developers", 19),
        Credit("Testing:", 47),
        CreditName(kUnusedId, "The Kestrune testers", 47),
        Credit("HTML Help file:", 59),
        CreditName(kUnusedId, "The Kestrune developers", 59),
        {.id = 1100, .kind = K::StaticText, .text = "Read Help file", .x = 223, .y = 275,
         .w = 103, .h = 21, .styles = kCentred},

        // Enter sends command 1; the button itself is never seen.
        {.id = 1, .kind = K::DefPushButton, .text = "&OK", .x = 183, .y = 282, .w = 15, .h = 14,
         .styles = kHidden},
    };
    return t;
}

MenuTemplate Make105() {
    MenuTemplate m;
    m.id = 105;
    m.popups = {
        {.text = "&File",
         .items = {{.id = 1000, .text = "&Open character"},
                   {.id = 1001, .text = "&Save character", .greyed = true},
                   {.id = 1018, .text = "&Restore character"},
                   {.id = 1181, .text = "&Exit"}}},
        {.text = "&Edit",
         .items = {{.id = 1089, .text = "Ma&ximize all stats"},
                   {.id = 1090, .text = "&Maximize all skills"},
                   {.id = 1091, .text = "Maximize gol&d"},
                   {.separator = true},
                   {.id = 1092, .text = "Alter &Waypoints and Quests"},
                   {.id = 1093, .text = "Alter S&kills"},
                   {.id = 1180, .text = "Alter &Inventory"},
                   {.id = 1183, .text = "Alter Mis&cellaneous"}},
         .greyed = true},
        {.text = "&Help", .items = {{.id = 1100, .text = "HTM&L help"}}},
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

}  // namespace kestrune
