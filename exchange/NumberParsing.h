#pragma once
// Reading numbers typed into edits: blanks and tabs around the number are allowed, the rest must
// be decimal digits (with an optional sign for signed numbers). The rules of the exchange's
// number kinds.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrune {

// Digits only, no sign; nothing for empty or other text. Values beyond 64 bits give UINT64_MAX.
std::optional<std::uint64_t> ParseUnsignedNumber(std::string_view text);

// Digits only, at most 4294967295; larger numbers are refused, never wrapped.
std::optional<std::uint32_t> ParseUnsigned32(std::string_view text);

// Digits only, at most 255.
std::optional<std::uint8_t> ParseByte(std::string_view text);

// An optional '+' or '-' and digits; nothing for other text or a value outside int.
std::optional<int> ParseSignedInt(std::string_view text);

}  // namespace kestrune
