#pragma once
// The numbers of the skills dialog, template 109: its one home. Plain C++ without Qt or the
// dialog layer. A skill's display index k (0..29, see editing/SkillRules.h) has its level in
// edit kLevelEdits[k] and its label in kSkillLabels[k]; tree t its header in kTreeHeaders[t].
// OK and Cancel are the dialog layer's kIdOk and kIdCancel.
#include <array>
#include <optional>

#include "tables/SkillTable.h"

namespace kestrune::ids109 {

inline constexpr int kTemplate = 109;

// By display index: tree by tree, positions 1 to 10.
inline constexpr std::array<int, kSkillsPerClass> kLevelEdits = {
    1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037,
    1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047,
    1048, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057,
};
inline constexpr std::array<int, kSkillsPerClass> kSkillLabels = {
    1058, 1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067,
    1068, 1069, 1070, 1071, 1072, 1073, 1074, 1075, 1076, 1077,
    1078, 1079, 1080, 1081, 1082, 1083, 1084, 1085, 1086, 1087,
};
inline constexpr std::array<int, kTreesPerClass> kTreeHeaders = {1025, 1026, 1027};
inline constexpr int kTreeFrame = 1142;  // group box; caption set when the dialog opens
inline constexpr int kInfoBox = 1088;

// The display index whose level `control` holds, if it is a level edit.
constexpr std::optional<int> SkillOfLevelEdit(int control) {
    for (std::size_t k = 0; k < kLevelEdits.size(); ++k)
        if (kLevelEdits[k] == control) return int(k);
    return std::nullopt;
}

}  // namespace kestrune::ids109
