#pragma once
// What kestrune-cli prints: one line per failure or warning on stderr, and the character
// names, which the file holds as 8-bit (Latin-1) characters and a terminal shows as UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace kestrune::cli {

inline constexpr std::string_view kProgramName = "kestrune-cli";

// "kestrune-cli: LINE" on stderr.
void PrintError(std::string_view line);

// "kestrune-cli: warning: LINE" on stderr.
void PrintWarning(std::string_view line);

std::string Latin1ToUtf8(std::string_view latin1);

// Nothing when `utf8` is not valid UTF-8 or holds a character above U+00FF.
std::optional<std::string> Utf8ToLatin1(std::string_view utf8);

}  // namespace kestrune::cli
