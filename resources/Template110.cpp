// Dialog template 110 (the inventory dialog). Three columns on one grid, read and tabbed left
// to right and top to bottom: the groups and the durabilities; the conversion; the socketable
// items and the buttons. Every column runs from the top margin to the bottom one. Positions and
// sizes in dialog units.
#include "resources/Template110.h"

#include <string>

#include "inventory/Equipment.h"

namespace kestrune {
namespace {

using K = ControlKind;
using namespace ids110;

// The columns hang from these: kBottom comes to 283 and the right column ends at 503. The left and
// middle columns have fixed ends, so a wider dialog widens only the right one.
constexpr int kWidth = 510, kHeight = 290;
constexpr int kMargin = 7;
constexpr int kBottom = kHeight - kMargin;
constexpr int kEditHeight = 12, kLabelHeight = 8, kBoxHeight = 10;
constexpr int kLabelDrop = 2;  // a label beside an edit sits this much lower, on the edit's text
constexpr int kFrameInset = 6;  // controls inside a group box keep this far from its sides

// The left column: its labels or boxes, and one column of numbers that holds the counts and
// the maximum durabilities.
constexpr int kLeft = kMargin, kLeftEnd = 157;
constexpr int kNumberWidth = 28;
// The right edge of the numbers, 157 - 6 = 151, lies inside the durability frame. The counts above
// have no frame but use the same edge, so both sets line up: the maximum column starts at 123 and
// the current one at 90.
constexpr int kNumberEnd = kLeftEnd - kFrameInset;
constexpr int kMaxColumn = kNumberEnd - kNumberWidth;
constexpr int kCurrentColumn = kMaxColumn - 5 - kNumberWidth;
constexpr int kBoxIndent = 12;  // a label under a box's text, past the box itself
// Six count rows start at 19, 33, 47, 61, 75 and 89, and the last edit ends at 101. The durability
// frame begins at a fixed 109, so a larger pitch or another row means moving that frame too.
constexpr int kCountTop = 19, kCountPitch = 14;

// The middle and the right column.
constexpr int kMiddle = 165, kMiddleEnd = 315;
// An 8-unit gap separates neighbouring columns: 157 to 165 and 315 to 323.
constexpr int kRight = 323, kRightEnd = kWidth - kMargin;
constexpr int kButtonHeight = 18, kButtonPitch = 24;

// Used both as the drawn column heads and in the names of the durability edits, so the two always
// agree.
constexpr char kCurrentHead[] = "Current";
constexpr char kMaxHead[] = "Max";

// Takes the right edge instead of a width, so a caller can stop the text just short of the control
// beside it. `end` must lie to the right of `x`, or the width is not positive.
ControlTemplate Label(const std::string& text, int x, int y, int end) {
    return {.kind = K::StaticText, .text = text, .x = x, .y = y, .w = end - x, .h = kLabelHeight};
}

// `name` stays empty where a label of its own comes just before the edit; it is given where a
// check box comes before, or where two edits share one label.
ControlTemplate Number(int id, int x, int y, unsigned styles, std::string name = {}) {
    return {.id = id, .kind = K::Edit, .x = x, .y = y, .w = kNumberWidth, .h = kEditHeight, .styles = styles,
            .name = std::move(name)};
}

constexpr unsigned kCountStyles = kReadOnly | kDigitsOnly;

// Row 0 is the equipped count, which has a plain label and no check box; rows 1 to 4 are the
// groups that can be checked, and row 5 is the total. Each edit follows its label or box directly
// in the list.
void AddGroups(std::vector<ControlTemplate>& c) {
    c.push_back(Label("Groups", kLeft, kMargin, kMaxColumn));
    const auto row = [](int i) { return kCountTop + kCountPitch * i; };
    c.push_back(Label("# of items Equipped:", kLeft + kBoxIndent, row(0) + kLabelDrop, kMaxColumn - 2));
    c.push_back(Number(kCountEquipped, kMaxColumn, row(0), kCountStyles));
    const char* boxes[] = {"# of items in Backpack:", "# of items in Belt:", "# of items in Stash:",
                           "# of items in Horadric Cube:"};
    const int counts[] = {kCountBackpack, kCountBelt, kCountStash, kCountCube};
    // `boxes`, `counts` and kGroupBoxes are matched by index, so all three must list the groups in
    // the same order. The box is 10 high beside an edit of 12, and the extra 1 in its y centres it
    // on the row.
    for (int g = 0; g < 4; ++g) {
        c.push_back({.id = kGroupBoxes[g], .kind = K::CheckBox, .text = boxes[g], .x = kLeft, .y = row(g + 1) + 1,
                     .w = kMaxColumn - 2 - kLeft, .h = kBoxHeight});
        c.push_back(Number(counts[g], kMaxColumn, row(g + 1), kCountStyles, boxes[g]));  // named after its box
    }
    c.push_back(Label("Total # of items:", kLeft + kBoxIndent, row(5) + kLabelDrop, kMaxColumn - 2));
    c.push_back(Number(kCountTotal, kMaxColumn, row(5), kCountStyles));
}

void AddDurability(std::vector<ControlTemplate>& c) {
    // The heads come to 121 and the first row to 133. With a pitch of 21, a seventh row would
    // start at 259 and end at 271, inside the frame that ends at 283; an eighth would run past it.
    constexpr int top = 109, heads = top + 12, firstRow = heads + 12, rowPitch = 21;
    c.push_back({.kind = K::GroupBox, .text = "Durability of Equpped Items", .x = kLeft, .y = top,
                 .w = kLeftEnd - kLeft, .h = kBottom - top});
    c.push_back({.kind = K::StaticText, .text = kCurrentHead, .x = kCurrentColumn, .y = heads, .w = kNumberWidth,
                 .h = kLabelHeight, .styles = kCentred});
    c.push_back({.kind = K::StaticText, .text = kMaxHead, .x = kMaxColumn, .y = heads, .w = kNumberWidth,
                 .h = kLabelHeight, .styles = kCentred});
    for (std::size_t row = 0; row < kDurabilityRowCount; ++row) {
        const int y = firstRow + rowPitch * int(row);
        const std::string label(kDurabilityRows[row].label);
        // The label ends 2 units before the current column: from 15 to 88, so 73 wide.
        c.push_back(Label(label, kLeft + kFrameInset + 2, y + kLabelDrop, kCurrentColumn - 2));
        // Both edits of a row share one label, so each name adds its column head, as in "label,
        // Current", to tell them apart.
        c.push_back(Number(kCurrentDurability[row], kCurrentColumn, y, kDigitsOnly | kDisabled,
                           label + ", " + kCurrentHead));
        c.push_back(Number(kMaximumDurability[row], kMaxColumn, y, kDigitsOnly | kDisabled, label + ", " + kMaxHead));
    }
}

void AddConversion(std::vector<ControlTemplate>& c) {
    // The count row is placed from the bottom margin upwards, at 283 - 12 = 271. The second list
    // takes what is left above it: from 149 to 265, which is 116 high and leaves a gap of 6.
    constexpr int width = kMiddleEnd - kMiddle, countTop = kBottom - kEditHeight;
    c.push_back(Label("Convert all items in checked groups of type", kMiddle, kMargin, kMiddleEnd));
    c.push_back({.id = kFromList, .kind = K::ListBox, .x = kMiddle, .y = 19, .w = width, .h = 112, .styles = kNotify});
    c.push_back(Label("to items at checked groups of type", kMiddle, 137, kMiddleEnd));
    c.push_back({.id = kToList, .kind = K::ListBox, .x = kMiddle, .y = 149, .w = width, .h = countTop - 6 - 149});
    c.push_back(Label("# of items to convert:", kMiddle, countTop + kLabelDrop, kMiddleEnd - kNumberWidth - 4));
    c.push_back({.id = kConvertCount, .kind = K::Edit, .x = kMiddleEnd - kNumberWidth, .y = countTop,
                 .w = kNumberWidth, .h = kEditHeight, .styles = kDigitsOnly});
}

void AddSockets(std::vector<ControlTemplate>& c) {
    constexpr int top = 5, pitch = 55, inner = kRight + kFrameInset, innerEnd = kRightEnd - kFrameInset;
    // The frame is sized for three positions: two pitches down to the last block, 46 for that
    // block (its button starts 30 down and is 16 high) and the inset, so 5 + 14 + 110 + 46 + 6 =
    // 181. More positions would need a larger factor than 2, and room above the buttons, which
    // start at 193.
    constexpr int bottom = top + 14 + pitch * 2 + 46 + kFrameInset;
    c.push_back({.kind = K::GroupBox, .text = "Socketable items", .x = kRight, .y = top, .w = kRightEnd - kRight,
                 .h = bottom - top});
    // The labels, boxes, counts and buttons are parallel arrays indexed by `p`; the blocks start
    // at y 19, 74 and 129.
    for (std::size_t p = 0; p < kSocketPositionCount; ++p) {
        const int y = top + 14 + pitch * int(p);
        const std::string label(kSocketLabels[p]);
        c.push_back({.id = kSocketBoxes[p], .kind = K::CheckBox, .text = "Socket item equipped at " + label, .x = inner,
                     .y = y, .w = innerEnd - inner, .h = kBoxHeight, .styles = kDisabled});
        c.push_back(Label("# of socketed gems:", inner, y + 14 + kLabelDrop, innerEnd - kNumberWidth - 4));
        c.push_back(Number(kGemCounts[p], innerEnd - kNumberWidth, y + 14, kCountStyles,
                           "# of socketed gems of the " + label + " item"));
        // The & lands on the first letter of the label and makes it the button's access key, so
        // the labels need different first letters, which should also differ from the keys of the
        // buttons below.
        c.push_back({.id = kGemButtons[p], .kind = K::PushButton,
                     .text = "Change socketed gem types of &" + label + " item", .x = inner, .y = y + 30,
                     .w = innerEnd - inner, .h = 16, .styles = kDisabled});
    }
}

// The four buttons at the bottom of the right column, the last one on the bottom margin.
void AddButtons(std::vector<ControlTemplate>& c) {
    const struct {
        int id;
        const char* text;
        K kind;
        unsigned styles;
    } buttons[] = {{kApplyConversion, "&Apply conversion", K::PushButton, kDisabled},
                   {kMaximizeDurabilities, "&Maximize Durabilities", K::PushButton, kDisabled},
                   {kIdCancel, "&Cancel all changes", K::PushButton, kNoStyle},
                   {kIdOk, "&OK", K::DefPushButton, kNoStyle}};
    // Three pitches above the last button gives 193, then 217, 241 and 265, and 265 + 18 meets the
    // bottom margin at 283. The 3 is the number of buttons less one and must change with the
    // table.
    int y = kBottom - kButtonHeight - kButtonPitch * 3;
    for (const auto& b : buttons) {
        c.push_back({.id = b.id, .kind = b.kind, .text = b.text, .x = kRight, .y = y, .w = kRightEnd - kRight,
                     .h = kButtonHeight, .styles = b.styles});
        y += kButtonPitch;
    }
}

// The order of these calls is the tab order, since each helper appends to the same list. Moving a
// call changes how the keyboard walks the dialog, though not where its controls stand.
DialogTemplate Make110() {
    DialogTemplate t;
    t.id = kTemplate;
    t.caption = "Edit Inventory";
    t.width = kWidth;
    t.height = kHeight;
    AddGroups(t.controls);
    AddDurability(t.controls);
    AddConversion(t.controls);
    AddSockets(t.controls);
    AddButtons(t.controls);
    return t;
}

}  // namespace

const DialogTemplate& Template110() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const DialogTemplate t = Make110();
    return t;
}

}  // namespace kestrune
