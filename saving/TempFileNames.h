#pragma once
// Our temporary files, one pattern for every write: "." + the name of the file it becomes +
// ".kestrune-" + six characters that the system picks (".Bob.d2s.kestrune-a1B2c3",
// ".Bob.d2s.bak0003.kestrune-Zz09xy"). A file of this pattern older than a minute belongs to a
// write that was cut off (a kill, a power loss) and is removed by the next save.
#include <cstddef>
#include <string>
#include <string_view>

namespace kestrune {

inline constexpr std::string_view kTempMarker = ".kestrune-";
inline constexpr std::size_t kTempUniqueChars = 6;  // mkstemp's XXXXXX
inline constexpr int kLeftoverAgeSeconds = 60;

// The mkstemp template for a temporary file that becomes `targetFileName` (no folder). A name
// too long for the folder is cut so that the template still fits a file name.
std::string TempFileTemplate(std::string_view targetFileName);

// True when `entryName` (no folder) is one of our temporary files for a file of the character
// whose base name is `baseName` ("Bob" for Bob.d2s, Bob.d2s.bak0003, Bob.ma0, Bob.key).
bool IsTempFileOf(std::string_view entryName, std::string_view baseName);

}  // namespace kestrune
