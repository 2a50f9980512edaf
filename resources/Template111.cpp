// Dialog template 111 (the gem-conversion dialog). Positions and sizes in dialog units.
#include "resources/Template111.h"

namespace kestrune {
namespace {

using K = ControlKind;
using namespace ids111;

// Two lists side by side under their labels, the count and the buttons on the bottom margin.
constexpr int kLeft = 7, kRight = 165, kListWidth = 150;
constexpr int kListTop = 19, kBottomRow = 142, kButtonWidth = 72;

DialogTemplate Make111() {
    DialogTemplate t;
    t.id = kTemplate;
    t.caption = "Choose socketed gems to convert ...";
    t.width = 322;
    t.height = 167;
    t.controls = {
        // The caption names the item ("In Head item of type"); the dialog fills it in.
        {.id = kCaption, .kind = K::StaticText, .x = kLeft, .y = 7, .w = kListWidth, .h = 8},
        {.id = kFromList, .kind = K::ListBox, .x = kLeft, .y = kListTop, .w = kListWidth,
         .h = kBottomRow - 6 - kListTop, .styles = kNotify},
        {.kind = K::StaticText, .text = "to gem of type", .x = kRight, .y = 7, .w = kListWidth, .h = 8},
        {.id = kToList, .kind = K::ListBox, .x = kRight, .y = kListTop, .w = kListWidth, .h = kBottomRow - 6 - kListTop},
        {.kind = K::StaticText, .text = "# of gems to convert:", .x = kLeft, .y = kBottomRow + 5, .w = 90, .h = 8},
        {.id = kConvertCount, .kind = K::Edit, .x = kLeft + kListWidth - 28, .y = kBottomRow + 3, .w = 28, .h = 12,
         .styles = kDigitsOnly},
        {.id = kIdOk, .kind = K::DefPushButton, .text = "&OK", .x = kRight, .y = kBottomRow, .w = kButtonWidth,
         .h = 18},
        {.id = kIdCancel, .kind = K::DefPushButton, .text = "&Cancel changes", .x = kRight + kListWidth - kButtonWidth,
         .y = kBottomRow, .w = kButtonWidth, .h = 18},
    };
    return t;
}

}  // namespace

const DialogTemplate& Template111() {
    static const DialogTemplate t = Make111();
    return t;
}

}  // namespace kestrune
