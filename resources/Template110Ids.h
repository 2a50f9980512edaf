#pragma once
// The numbers of the inventory dialog, template 110: its controls and commands. This is their
// one home; Template110.cpp builds the dialog from them, the dialog and its tests name controls
// by them (the dialog hands them to the inventory rules' exchange). OK and "&Cancel all
// changes" are the dialog layer's standard kIdOk and kIdCancel.
namespace kestrune::ids110 {

inline constexpr int kTemplate = 110;

// Counts (read-only) and the group boxes of a conversion, in group order.
inline constexpr int kCountEquipped = 1157;
inline constexpr int kCountBackpack = 1149;
inline constexpr int kCountBelt = 1150;
inline constexpr int kCountStash = 1151;
inline constexpr int kCountCube = 1152;
inline constexpr int kCountTotal = 1153;
inline constexpr int kGroupBoxes[] = {1174, 1175, 1176, 1177};  // Backpack, Belt, Stash, Horadric Cube

// Durability: current and maximum per row (Head, Chest, Left Hand, Right Hand, Belt, Gloves,
// Boots).
inline constexpr int kCurrentDurability[] = {1158, 1160, 1162, 1164, 1166, 1168, 1170};
inline constexpr int kMaximumDurability[] = {1159, 1161, 1163, 1165, 1167, 1169, 1171};

// Conversion.
inline constexpr int kFromList = 1178;
inline constexpr int kToList = 1179;
inline constexpr int kConvertCount = 1214;
inline constexpr int kApplyConversion = 1173;
inline constexpr int kMaximizeDurabilities = 1172;

// Socket positions: Head, Left Hand, Right Hand.
inline constexpr int kSocketBoxes[] = {1154, 1155, 1156};
inline constexpr int kGemCounts[] = {1207, 1208, 1209};
inline constexpr int kGemButtons[] = {1204, 1205, 1206};

}  // namespace kestrune::ids110
