#pragma once
// JSON strings for kestrune-cli's --json output.
#include <string>
#include <string_view>

namespace kestrune::cli {

// A JSON string of UTF-8 text (the change list's words, paths): quotes, backslashes and
// control characters escaped, everything else as it is.
std::string JsonText(std::string_view utf8);

// A JSON string of 8-bit characters as the file holds them: bytes from 0x7F on as \u00XX of
// their Latin-1 value.
std::string JsonLatin1Text(std::string_view latin1);

}  // namespace kestrune::cli
