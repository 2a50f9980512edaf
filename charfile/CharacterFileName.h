#pragma once
// The rules a character's name must follow to name its files (NAME.d2s and its companions),
// below both the main window's name check and the saving roads that rename.
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

namespace messages {

inline constexpr std::string_view kBadCharacterName =
    "Character name \"%s\" cannot be used as a file name.  Please choose a different character name.";
inline constexpr std::string_view kNameForbiddenCharacter =
    "Character name \"%s\" cannot be used as a file name: a Windows file name cannot hold %s.  "
    "Please choose a different character name.";
inline constexpr std::string_view kNameBadEnd =
    "Character name \"%s\" cannot be used as a file name: a Windows file name cannot end in %s.  "
    "Please choose a different character name.";

}  // namespace messages

// Why the stored name cannot name the character's files, saying which character is the
// problem; nothing when it can. The game runs under Wine, so the name must be a Windows file
// name too: not empty, not "." or "..", none of \ / : * ? " < > | or a control character
// (C0, DEL, C1), and not ending in a space or a dot.
std::optional<std::string> NameFileProblem(std::string_view latin1Name);

// The stored name as it is shown in a message: UTF-8, control characters as '?'.
std::string PrintableName(std::string_view latin1Name);

}  // namespace kestrune
