/*
 * Turns an edit's text into a number, or into nothing when it is refused. ParseUnsignedNumber does
 * the reading, and the narrower parsers compare its 64-bit result with their own limit before they
 * cast, so a number too large is refused instead of wrapped.
 */
#include "exchange/NumberParsing.h"

#include <limits>

namespace kestrune {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::uint64_t> ParseUnsignedNumber(std::string_view text) {
    text = Trim(text);
    if (text.empty())
        return std::nullopt;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const unsigned digit = unsigned(c - '0');
        // Sticks at the maximum instead of overflowing: 18446744073709551615 is still exact, and
        // 18446744073709551616 gives the same value.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return value;
}

std::optional<std::uint32_t> ParseUnsigned32(std::string_view text) {
    const auto value = ParseUnsignedNumber(text);
    if (!value || *value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return std::uint32_t(*value);
}

std::optional<std::uint8_t> ParseByte(std::string_view text) {
    const auto value = ParseUnsignedNumber(text);
    if (!value || *value > std::numeric_limits<std::uint8_t>::max()) return std::nullopt;
    return std::uint8_t(*value);
}

std::optional<int> ParseSignedInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // ParseUnsignedNumber would trim a blank after the sign, so "- 5" has to be refused here.
    if (text.empty() || IsBlank(text.front()))
        return std::nullopt;
    const auto magnitude = ParseUnsignedNumber(text);
    if (!magnitude)
        return std::nullopt;
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not.
    const std::uint64_t limit = negative ? std::uint64_t(std::numeric_limits<int>::max()) + 1
                                         : std::uint64_t(std::numeric_limits<int>::max());
    if (*magnitude > limit)
        return std::nullopt;
    // Negated in 64 bits because an int cannot hold 2147483648.
    return negative ? int(-std::int64_t(*magnitude)) : int(*magnitude);
}

}  // namespace kestrune
