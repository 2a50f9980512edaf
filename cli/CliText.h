#pragma once
// What kestrune-cli prints: one line per failure or warning on stderr, and the character
// names, which the file holds as 8-bit (Latin-1) characters and a terminal shows as UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

#include "charfile/Latin1Text.h"

namespace kestrune::cli {

inline constexpr std::string_view kProgramName = "kestrune-cli";

// "kestrune-cli: LINE" on stderr.
void PrintError(std::string_view line);

// "kestrune-cli: warning: LINE" on stderr.
void PrintWarning(std::string_view line);

// Breaks `text` at spaces into lines of at most `width`, every line after the first indented
// by `indent`; ends with a newline.
std::string Wrapped(const std::string& text, std::size_t indent, std::size_t width);

// `text` padded with spaces to `width` for a table's column: on the right (`left`), or on the left.
std::string Column(std::string_view text, std::size_t width, bool left = true);

// A message of the window's several lines on one: each break becomes a space, after a full stop
// where its line ends without a mark ("... (No such file or directory). Nothing was written.").
std::string OneLine(std::string_view text);

using kestrune::Latin1ToUtf8;
using kestrune::Utf8ToLatin1;

}  // namespace kestrune::cli
