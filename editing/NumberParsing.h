#pragma once
// Reading numbers typed into edits: blanks and tabs around the number are allowed, the rest must
// be decimal digits (with an optional sign for signed numbers). Shared by the value exchange
// of the main window and the dialog layer's exchange helpers.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrune {

// Digits only, no sign; nothing for empty or other text. Values beyond 64 bits give UINT64_MAX.
std::optional<std::uint64_t> ParseUnsignedNumber(std::string_view text);

// An optional '+' or '-' and digits; nothing for other text or a value outside int.
std::optional<int> ParseSignedInt(std::string_view text);

}  // namespace kestrune
