#pragma once
// Every message and caption of the main window's value rules, word for word, and the notice
// the rules hand to whoever shows it (always with an OK button).
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune {

namespace messages {

// The value exchange; shown with the application's name as caption and the exclamation icon.
inline constexpr std::string_view kInteger = "Please enter an integer.";
inline constexpr std::string_view kPositiveInteger = "Please enter a positive integer.";
inline constexpr std::string_view kByteRange = "Please enter an integer between 0 and 255.";
inline constexpr std::string_view kRange = "Please enter an integer between %1 and %2.";
inline constexpr std::string_view kTooManyCharacters = "Please enter no more than %1 characters.";

// Leaving a field.
inline constexpr std::string_view kNameTooShort = "Character name must be at least 2 letters long.";
inline constexpr std::string_view kGoldRange = "Please enter an integer between 0 and %lu.";
inline constexpr std::string_view kGoldOverLevel =
    "Gold values > legal values for your Level.  Setting gold values to maximum legal values.";
inline constexpr std::string_view kHardcoreRestriction =
    "Cannot change Hardcore Mode to anything other than Hardcore alive or Non-Hardcore alive or dead";

// The two commands that only give notice.
inline constexpr std::string_view kWaypointsQuestsNotice =
    "Waypoint and Quest editing is being fixed.  It will be enabled in the next version.";
inline constexpr std::string_view kMiscellaneousNotice =
    "Imbue and Reset Secret Cow Level are being fixed.  They will be enabled in the next version.";

}  // namespace messages

namespace captions {

inline constexpr std::string_view kError = "*** ERROR ***";
inline constexpr std::string_view kWarning = "*** WARNING ***";
inline constexpr std::string_view kGoldPerson = "KESTRUNE";

}  // namespace captions

enum class NoticeIcon { None, Exclamation };

// A message box to show: text, caption and icon; the button is always OK.
struct Notice {
    std::string text;
    std::string caption;
    NoticeIcon icon = NoticeIcon::None;

    bool operator==(const Notice&) const = default;
};

// "Please enter an integer between %1 and %2." with the bounds in decimal.
std::string RangeMessage(std::uint32_t low, std::uint32_t high);

// "Please enter no more than %1 characters."
std::string TooManyCharactersMessage(std::size_t limit);

}  // namespace kestrune
