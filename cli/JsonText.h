#pragma once
// JSON strings for kestrune-cli's --json output.
#include <string>
#include <string_view>

namespace kestrune::cli {

// A JSON string of 8-bit characters (as the character file holds them): bytes from 0x7F on
// as \u00XX of their Latin-1 value.
std::string JsonString(std::string_view text);

}  // namespace kestrune::cli
