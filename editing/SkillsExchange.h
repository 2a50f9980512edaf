#pragma once
// The value exchange of the skills dialog (template 109), in its order: the 30 skill labels,
// the 3 tree headers, then the 30 level edits (each 0 to 20), display index by display index.
// When taking, the first refused level stops the exchange; the levels before it are taken.
#include <array>
#include <string>

#include "editing/SkillRules.h"
#include "exchange/Exchange.h"

namespace kestrune {

struct SkillsDialogValues {
    std::array<std::string, kDisplaySkills> skillLabels;
    std::array<std::string, kTreesPerClass> treeNames;
    DisplayLevels editLevels = {};
};

// The table over `values`, which must outlive it.
ExchangeTable SkillsExchange(SkillsDialogValues& values);

}  // namespace kestrune
