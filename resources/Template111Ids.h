#pragma once
// The numbers of the gem-conversion dialog, template 111. OK and "&Cancel changes" are the
// dialog layer's standard kIdOk and kIdCancel.
namespace kestrune::ids111 {

inline constexpr int kTemplate = 111;
inline constexpr int kCaption = 1210;   // "In Head item of type", ...
inline constexpr int kFromList = 1211;  // the gems in the item, with counts
inline constexpr int kToList = 1212;    // every gem type
inline constexpr int kConvertCount = 1214;

}  // namespace kestrune::ids111
