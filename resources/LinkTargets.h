#pragma once
// Where the main window's links lead, and the help page's file name.
namespace kestrune {

inline constexpr char kLogoLinkTarget[] = "https://kestrune.example.org/";
inline constexpr char kFanSiteLinkTarget[] = "https://fans.kestrune.example.org/";
inline constexpr char kHomePageLinkTarget[] = "https://kestrune.example.org/developers/";
inline constexpr char kMailLinkTarget[] = "mailto:developers@kestrune.example.org";
inline constexpr char kHelpFileName[] = "kestrune.htm";

}  // namespace kestrune
