// Dialog template 110 (the inventory dialog). Three columns on a grid, read and tabbed left
// to right and top to bottom: the groups and the durabilities; the conversion; the socketable
// items and the buttons. Positions and sizes in dialog units.
#include "resources/Template110.h"

#include <string>

#include "inventory/Equipment.h"

namespace kestrune {
namespace {

using K = ControlKind;
using namespace ids110;

// The grid: the left column's labels and edits, the middle column, the right column.
constexpr int kLeft = 7, kLeftEdit = 140, kCountWidth = 30;
constexpr int kMiddle = 195, kMiddleWidth = 150;
constexpr int kRight = 355, kRightWidth = 148;
constexpr int kRow = 14;  // the group rows
constexpr int kEditHeight = 12;

constexpr char kCurrentHead[] = "Current";
constexpr char kMaxHead[] = "Max";

ControlTemplate Label(const std::string& text, int x, int y, int w) {
    return {.kind = K::StaticText, .text = text, .x = x, .y = y + 2, .w = w, .h = 8};
}

ControlTemplate Count(int id, int y, std::string name = {}) {
    return {.id = id, .kind = K::Edit, .x = kLeftEdit, .y = y, .w = kCountWidth, .h = kEditHeight,
            .styles = kReadOnly | kDigitsOnly, .name = std::move(name)};
}

ControlTemplate GroupBox(const char* text, int id, int y) {
    return {.id = id, .kind = K::CheckBox, .text = text, .x = kLeft, .y = y + 1, .w = 128, .h = 10};
}

ControlTemplate DurabilityEdit(int id, int x, int y, std::string name) {
    return {.id = id, .kind = K::Edit, .x = x, .y = y, .w = 35, .h = kEditHeight,
            .styles = kDigitsOnly | kDisabled, .name = std::move(name)};
}

ControlTemplate Button(int id, const char* text, int y, K kind = K::PushButton, unsigned styles = kNoStyle) {
    return {.id = id, .kind = kind, .text = text, .x = kRight, .y = y, .w = kRightWidth, .h = 18, .styles = styles};
}

void AddGroups(std::vector<ControlTemplate>& c) {
    c.push_back(Label("Groups", kLeft, 5, 60));
    c.push_back(Label("# of items Equipped:", kLeft + 12, 20, 120));
    c.push_back(Count(kCountEquipped, 20));
    const char* boxes[] = {"# of items in Backpack:", "# of items in Belt:", "# of items in Stash:",
                           "# of items in Horadric Cube:"};
    const int counts[] = {kCountBackpack, kCountBelt, kCountStash, kCountCube};
    for (int g = 0; g < 4; ++g) {
        const int y = 20 + kRow * (g + 1);
        c.push_back(GroupBox(boxes[g], kGroupBoxes[g], y));
        c.push_back(Count(counts[g], y, boxes[g]));  // named after its box
    }
    c.push_back(Label("Total # of items:", kLeft + 12, 20 + kRow * 5, 120));
    c.push_back(Count(kCountTotal, 20 + kRow * 5));
}

void AddDurability(std::vector<ControlTemplate>& c) {
    constexpr int top = 110, current = 95, maximum = 140, rowLabel = kLeft + 8;
    c.push_back({.kind = K::GroupBox, .text = "Durability of Equpped Items", .x = kLeft, .y = top, .w = 178, .h = 158});
    c.push_back({.kind = K::StaticText, .text = kCurrentHead, .x = current, .y = top + 13, .w = 35, .h = 8,
                 .styles = kCentred});
    c.push_back({.kind = K::StaticText, .text = kMaxHead, .x = maximum, .y = top + 13, .w = 35, .h = 8,
                 .styles = kCentred});
    for (std::size_t row = 0; row < kDurabilityRowCount; ++row) {
        const int y = top + 26 + 18 * int(row);
        const std::string label(kDurabilityRows[row].label);
        c.push_back(Label(label, rowLabel, y, 70));
        c.push_back(DurabilityEdit(kCurrentDurability[row], current, y, label + ", " + kCurrentHead));
        c.push_back(DurabilityEdit(kMaximumDurability[row], maximum, y, label + ", " + kMaxHead));
    }
}

void AddConversion(std::vector<ControlTemplate>& c) {
    c.push_back(Label("Convert all items in checked groups of type", kMiddle, 5, kMiddleWidth));
    c.push_back({.id = kFromList, .kind = K::ListBox, .x = kMiddle, .y = 18, .w = kMiddleWidth, .h = 112,
                 .styles = kNotify});
    c.push_back(Label("to items at checked groups of type", kMiddle, 136, kMiddleWidth));
    c.push_back({.id = kToList, .kind = K::ListBox, .x = kMiddle, .y = 149, .w = kMiddleWidth, .h = 100});
    c.push_back(Label("# of items to convert:", kMiddle, 256, 90));
    c.push_back({.id = kConvertCount, .kind = K::Edit, .x = kMiddle + 100, .y = 256, .w = 50, .h = kEditHeight,
                 .styles = kDigitsOnly});
}

void AddSockets(std::vector<ControlTemplate>& c) {
    constexpr int top = 5, inner = kRight + 8, innerWidth = kRightWidth - 16;
    c.push_back({.kind = K::GroupBox, .text = "Socketable items", .x = kRight, .y = top, .w = kRightWidth, .h = 180});
    for (std::size_t p = 0; p < kSocketPositionCount; ++p) {
        const int y = top + 14 + 56 * int(p);
        const std::string label(kSocketLabels[p]);
        c.push_back({.id = kSocketBoxes[p], .kind = K::CheckBox, .text = "Socket item equipped at " + label, .x = inner,
                     .y = y, .w = innerWidth, .h = 10, .styles = kDisabled});
        c.push_back(Label("# of socketed gems:", inner, y + 14, 90));
        c.push_back({.id = kGemCounts[p], .kind = K::Edit, .x = inner + innerWidth - 30, .y = y + 14, .w = 30,
                     .h = kEditHeight, .styles = kReadOnly | kDigitsOnly,
                     .name = "# of socketed gems of the " + label + " item"});
        c.push_back({.id = kGemButtons[p], .kind = K::PushButton,
                     .text = "Change socketed gem types of &" + label + " item", .x = inner, .y = y + 30,
                     .w = innerWidth, .h = 16, .styles = kDisabled});
    }
}

DialogTemplate Make110() {
    DialogTemplate t;
    t.id = kTemplate;
    t.caption = "Edit Inventory";
    t.width = 510;
    t.height = 290;
    AddGroups(t.controls);
    AddDurability(t.controls);
    AddConversion(t.controls);
    AddSockets(t.controls);
    t.controls.push_back(Button(kApplyConversion, "&Apply conversion", 192, K::PushButton, kDisabled));
    t.controls.push_back(Button(kMaximizeDurabilities, "&Maximize Durabilities", 215, K::PushButton, kDisabled));
    t.controls.push_back(Button(kIdCancel, "&Cancel all changes", 238));
    t.controls.push_back(Button(kIdOk, "&OK", 261, K::DefPushButton));
    return t;
}

}  // namespace

const DialogTemplate& Template110() {
    static const DialogTemplate t = Make110();
    return t;
}

}  // namespace kestrune
