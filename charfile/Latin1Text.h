#pragma once
// Character names are stored as 8-bit Latin-1 characters; terminals and file names use UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

std::string Latin1ToUtf8(std::string_view latin1);

// Nothing when `utf8` is not valid UTF-8 or holds a character above U+00FF.
std::optional<std::string> Utf8ToLatin1(std::string_view utf8);

}  // namespace kestrune
