#pragma once
// Letter case as names typed on the command line, the tables' names and the Wine registry's
// names compare: A-Z and a-z alike, every other byte as it is, whatever the locale.
#include <algorithm>
#include <string>
#include <string_view>

namespace kestrune {

constexpr char AsciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; }

inline std::string AsciiLowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), AsciiLower);
    return lowered;
}

constexpr bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace kestrune
