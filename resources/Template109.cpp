// Dialog template 109 (the skills dialog). Positions and sizes in dialog units; the template's
// order is the tab order.
#include "resources/Template109.h"

#include "tables/SkillTable.h"

namespace kestrune {
namespace {

using K = ControlKind;
using namespace ids109;

// The columns of the three trees: labels, then level edits.
constexpr int kLabelX[kTreesPerClass] = {18, 178, 343};
constexpr int kEditX[kTreesPerClass] = {130, 293, 458};
constexpr int kHeaderX[kTreesPerClass] = {15, 178, 343};
// The rows of positions 1 to 10.
constexpr int kRowY[kSkillsPerTree] = {43, 58, 72, 87, 102, 117, 132, 147, 162, 177};

DialogTemplate Make109() {
    DialogTemplate t;
    t.id = kTemplate;
    t.caption = "Edit Skills";
    t.width = 497;
    t.height = 270;  // 8-point "MS Sans Serif", caption bar, system menu, modal frame: the defaults
    t.controls.push_back({.id = kIdOk, .kind = K::DefPushButton, .text = "&OK", .x = 311, .y = 243, .w = 84, .h = 20});
    for (int tree = 0; tree < kTreesPerClass; ++tree)
        for (int row = 0; row < kSkillsPerTree; ++row)
            t.controls.push_back({.id = kLevelEdits[std::size_t(tree * kSkillsPerTree + row)], .kind = K::Edit,
                                  .x = kEditX[tree], .y = kRowY[row], .w = 26, .h = 12,
                                  .styles = kDigitsOnly});
    t.controls.push_back({.id = kTreeFrame, .kind = K::GroupBox, .x = 7, .y = 7, .w = 483, .h = 227});
    for (int tree = 0; tree < kTreesPerClass; ++tree)
        for (int row = 0; row < kSkillsPerTree; ++row)
            t.controls.push_back({.id = kSkillLabels[std::size_t(tree * kSkillsPerTree + row)], .kind = K::StaticText,
                                  .x = kLabelX[tree], .y = kRowY[row], .w = 104, .h = 8});
    for (int tree = 0; tree < kTreesPerClass; ++tree)
        t.controls.push_back({.id = kTreeHeaders[std::size_t(tree)], .kind = K::StaticText, .x = kHeaderX[tree], .y = 20,
                              .w = 141, .h = 18});
    t.controls.push_back({.id = kInfoBox, .kind = K::Edit, .x = 15, .y = 196, .w = 468, .h = 31,
                          .styles = kMultiline | kReadOnly | kHorizontalScroll, .name = "Skill information"});
    // Drawn as a default push button too, as the template has it.
    t.controls.push_back({.id = kIdCancel, .kind = K::DefPushButton, .text = "&Cancel all changes", .x = 406,
                          .y = 243, .w = 84, .h = 20});
    return t;
}

}  // namespace

const DialogTemplate& Template109() {
    static const DialogTemplate t = Make109();
    return t;
}

}  // namespace kestrune
