// Dialog template 111 (the gem-conversion dialog). Positions and sizes in dialog units.
#include "resources/Template111.h"

namespace kestrune {
namespace {

using K = ControlKind;
using namespace ids111;

constexpr int kLeft = 7, kRight = 165, kListWidth = 150;

DialogTemplate Make111() {
    DialogTemplate t;
    t.id = kTemplate;
    t.caption = "Choose socketed gems to convert ...";
    t.width = 322;
    t.height = 167;
    t.controls = {
        // The caption names the item ("In Head item of type"); the dialog fills it in.
        {.id = kCaption, .kind = K::StaticText, .x = kLeft, .y = 7, .w = kListWidth, .h = 8},
        {.id = kFromList, .kind = K::ListBox, .x = kLeft, .y = 18, .w = kListWidth, .h = 112, .styles = kNotify},
        {.kind = K::StaticText, .text = "to gem of type", .x = kRight, .y = 7, .w = kListWidth, .h = 8},
        {.id = kToList, .kind = K::ListBox, .x = kRight, .y = 18, .w = kListWidth, .h = 112},
        {.kind = K::StaticText, .text = "# of gems to convert:", .x = kLeft, .y = 143, .w = 80, .h = 8},
        {.id = kConvertCount, .kind = K::Edit, .x = kLeft + 84, .y = 141, .w = 30, .h = 12, .styles = kDigitsOnly},
        {.id = kIdOk, .kind = K::DefPushButton, .text = "&OK", .x = kRight, .y = 138, .w = 72, .h = 18},
        {.id = kIdCancel, .kind = K::DefPushButton, .text = "&Cancel changes", .x = kRight + 78, .y = 138, .w = 72,
         .h = 18},
    };
    return t;
}

}  // namespace

const DialogTemplate& Template111() {
    static const DialogTemplate t = Make111();
    return t;
}

}  // namespace kestrune
