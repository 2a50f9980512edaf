#pragma once
// The value exchange of the skills dialog (template 109), in its order: the 30 skill labels,
// the 3 tree headers, then the 30 level edits (each 0 to 20), display index by display index.
// When taking, the first refused level stops the exchange; the levels before it are taken.
#include <array>
#include <span>
#include <string>

#include "editing/SkillRules.h"
#include "exchange/Exchange.h"

namespace kestrune {

struct SkillsDialogValues {
    std::array<std::string, kDisplaySkills> skillLabels;
    std::array<std::string, kTreesPerClass> treeNames;
    DisplayLevels editLevels = {};
};

// The controls the dialog shows them in, display index by display index (the dialog's
// template knows the numbers; the rules only the order).
struct SkillsDialogControls {
    std::span<const int, kDisplaySkills> levelEdits;
    std::span<const int, kDisplaySkills> skillLabels;
    std::span<const int, kTreesPerClass> treeHeaders;
};

// The table over `values`, which must outlive it.
ExchangeTable SkillsExchange(SkillsDialogValues& values, const SkillsDialogControls& controls);

}  // namespace kestrune
