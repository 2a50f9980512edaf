#pragma once
// What kestrune-cli prints: one line per failure or warning on stderr, and the character
// names, which the file holds as 8-bit (Latin-1) characters and a terminal shows as UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

#include "charfile/Latin1Text.h"

namespace kestrune::cli {

inline constexpr std::string_view kProgramName = "kestrune-cli";

// Which files the commands read, for the help.
inline constexpr std::string_view kFilesReadRule =
    "A file read (FILE, A, B, BACKUP) must be a regular file: a folder, a device or a named\n"
    "pipe (FIFO) is refused at once, never waited on. \"-\" reads standard input, whatever it\n"
    "is, and so are /dev/stdin and /dev/fd/N (what a shell's <(...) gives) read: those are\n"
    "files the shell has opened for the command.\n";

// "kestrune-cli: LINE" on stderr.
void PrintError(std::string_view line);

// "kestrune-cli: warning: LINE" on stderr.
void PrintWarning(std::string_view line);

// The one form of a usage error: "kestrune-cli: COMMAND: PROBLEM (try kestrune-cli COMMAND
// --help)" on stderr ("kestrune-cli: PROBLEM (try kestrune-cli --help)" without a command).
// Returns 2, the exit status of a usage error.
int UsageError(std::string_view command, std::string_view problem);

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
