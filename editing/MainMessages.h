#pragma once
// Every message of the main window's value rules, word for word. Their captions are in
// messages/Captions.h; the rules hand them on as a Notice (messages/Notice.h). The exchange's
// standard messages are in exchange/ExchangeMessages.h.
#include <cstdint>
#include <string>
#include <string_view>

#include "messages/Captions.h"
#include "messages/Notice.h"

namespace kestrune {

namespace messages {

// Leaving a field.
inline constexpr std::string_view kNameTooShort = "Character name must be at least 2 letters long.";
inline constexpr std::string_view kGoldRange = "Please enter an integer between 0 and %lu.";
inline constexpr std::string_view kGoldOverLevel =
    "Gold values > legal values for your Level.  Setting gold values to maximum legal values.";
inline constexpr std::string_view kHardcoreRestriction =
    "Cannot change Hardcore Mode to anything other than Hardcore alive or Non-Hardcore alive or dead";

// Before closing (Escape, "E&xit", the close box), loading or restoring the loaded file drops
// edits that are not saved (Save/Discard/Cancel, caption kWarning): the first line, then the
// line that names the command.
inline constexpr std::string_view kUnsavedEdits = "The character has changes that have not been saved.";
inline constexpr std::string_view kSaveBeforeClosing = "Save them before closing?";
inline constexpr std::string_view kSaveBeforeLoading = "Save them before loading %s?";
inline constexpr std::string_view kSaveBeforeRestoring = "Save them before restoring %s?";

// The two commands that only give notice.
inline constexpr std::string_view kWaypointsQuestsNotice =
    "Waypoint and Quest editing is being fixed.  It will be enabled in the next version.";
inline constexpr std::string_view kMiscellaneousNotice =
    "Imbue and Reset Secret Cow Level are being fixed.  They will be enabled in the next version.";

}  // namespace messages

}  // namespace kestrune
