#pragma once
// The standard messages of the value exchange, word for word; shown with the application's
// name as caption and the exclamation icon.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune {

namespace messages {

inline constexpr std::string_view kInteger = "Please enter an integer.";
inline constexpr std::string_view kPositiveInteger = "Please enter a positive integer.";
inline constexpr std::string_view kByteRange = "Please enter an integer between 0 and 255.";
inline constexpr std::string_view kRange = "Please enter an integer between %1 and %2.";
inline constexpr std::string_view kTooManyCharacters = "Please enter no more than %1 characters.";

}  // namespace messages

// "Please enter an integer between %1 and %2." with the bounds in decimal.
std::string RangeMessage(std::int64_t low, std::int64_t high);

// "Please enter no more than %1 characters."
std::string TooManyCharactersMessage(std::size_t limit);

}  // namespace kestrune
