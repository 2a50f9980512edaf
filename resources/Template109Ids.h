#pragma once
// The numbers of the skills dialog, template 109: its one home. Plain C++ without Qt or the
// dialog layer. A skill's display index k (0..29, see editing/SkillRules.h) has its level in
// edit kFirstLevelEdit + k and its label in kFirstSkillLabel + k; tree t its header in
// kFirstTreeHeader + t. OK and Cancel are the dialog layer's kIdOk and kIdCancel.
namespace kestrune::ids109 {

inline constexpr int kTemplate = 109;

inline constexpr int kFirstLevelEdit = 1028;   // to 1057
inline constexpr int kLastLevelEdit = 1057;
inline constexpr int kTreeFrame = 1142;         // group box; caption set when the dialog opens
inline constexpr int kFirstSkillLabel = 1058;   // to 1087
inline constexpr int kFirstTreeHeader = 1025;   // 1025, 1026, 1027
inline constexpr int kInfoBox = 1088;

}  // namespace kestrune::ids109
