#include "editing/SkillsExchange.h"

#include "editing/SkillLevelField.h"
#include "resources/Template109Ids.h"

namespace kestrune {

ExchangeTable SkillsExchange(SkillsDialogValues& values) {
    using namespace ids109;
    ExchangeTable table;
    table.reserve(2 * kDisplaySkills + kTreesPerClass);
    for (int k = 0; k < kDisplaySkills; ++k)
        table.push_back(TextField(kSkillLabels[std::size_t(k)], values.skillLabels[std::size_t(k)]));
    for (int t = 0; t < kTreesPerClass; ++t)
        table.push_back(TextField(kTreeHeaders[std::size_t(t)], values.treeNames[std::size_t(t)]));
    for (int k = 0; k < kDisplaySkills; ++k)
        table.push_back(SkillLevelField(kLevelEdits[std::size_t(k)], values.editLevels[std::size_t(k)]));
    return table;
}

}  // namespace kestrune
