#pragma once
// The names saving works with: pieces of a path ('/' separates folders), the base name that
// is compared with the character's name, and the character's name as a file name.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "charfile/CharacterFileName.h"  // the rules a name must follow to name files

namespace kestrune {

// Up to the last '/' (without it; "/" for a file in the root), "" when there is none.
std::string FolderOfPath(std::string_view path);
// After the last '/' (the whole path when there is none).
std::string FileNameOfPath(std::string_view path);
// `name` in `folder`; just `name` when the folder is "".
std::string JoinPath(std::string_view folder, std::string_view name);

// Up to the last / first occurrence of `ch` (the whole text when there is none).
std::string CutAtLast(std::string_view text, char ch);
std::string CutAtFirst(std::string_view text, char ch);
// Every occurrence of `what` replaced by `with`, in one pass from the left (pieces of names;
// message patterns are filled by messages::Format).
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

// The file name of `path` with every ".d2s" taken out: "Bob" for ".../Bob.d2s".
std::string SaveBaseName(std::string_view path);

// The stored name (8-bit Latin-1 characters) as it appears in file names here (UTF-8).
std::string NameAsFileText(std::string_view latin1Name);

// True when `path` names a file that a process has open rather than a name in a folder:
// /dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N and what they lead to under /proc.
bool NamesOpenStream(std::string_view path);

// The longest file name (without folder) the file systems here take, in bytes.
inline constexpr std::size_t kLongestFileName = 255;

// A file name with its letters folded, for comparing names as the game's folder does: under
// Wine it is a Windows folder, where "Bob.d2s" and "BOB.D2S" are one name. The name is read as
// UTF-8 when it is valid UTF-8, else as Latin-1; letters fold by ASCII and Latin-1 case (A-Z,
// and À-Þ apart from ×).
std::u32string FoldedFileName(std::string_view fileText);

// True when the stored name and the base name of the file are the same name without regard
// to letter case (as FoldedFileName folds).
bool SameCharacterName(std::string_view latin1Name, std::string_view baseName);

}  // namespace kestrune
