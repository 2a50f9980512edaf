/*
 * Builds the skills dialog's exchange table over the caller's values, which must outlive it:
 * labels and tree headers come first, then the level edits with their range check.
 */
#include "editing/SkillsExchange.h"

#include "editing/SkillLevelField.h"

namespace kestrune {

ExchangeTable SkillsExchange(SkillsDialogValues& values, const SkillsDialogControls& controls) {
    ExchangeTable table;
    // Two entries per skill and one per tree: 2 x 30 + 3 = 63.
    table.reserve(2 * kDisplaySkills + kTreesPerClass);
    for (int k = 0; k < kDisplaySkills; ++k)
        table.push_back(TextField(controls.skillLabels[std::size_t(k)], values.skillLabels[std::size_t(k)]));
    for (int t = 0; t < kTreesPerClass; ++t)
        table.push_back(TextField(controls.treeHeaders[std::size_t(t)], values.treeNames[std::size_t(t)]));
    for (int k = 0; k < kDisplaySkills; ++k)
        table.push_back(SkillLevelField(controls.levelEdits[std::size_t(k)], values.editLevels[std::size_t(k)]));
    return table;
}

}  // namespace kestrune
