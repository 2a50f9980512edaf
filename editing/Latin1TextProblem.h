#pragma once
// Text typed as UTF-8 for a member that holds 8-bit Latin-1 characters (the character's
// name): a character it cannot hold is refused by name, never turned into '?'. The window's
// name edit and kestrune-cli --name give the same message.
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

namespace messages {

inline constexpr std::string_view kNotLatin1 =
    "\"%1\" holds %2, which cannot be stored: only the characters of Latin-1 (ISO 8859-1) can.";

}  // namespace messages

// Why `utf8` cannot be held as Latin-1, naming the first character that is the problem
// (kNotLatin1); nothing when it can.
std::optional<std::string> Latin1TextProblem(std::string_view utf8);

}  // namespace kestrune
