// Filling the numbers into the main window's message patterns.
#include "charfile/MainMessages.h"

namespace kestrune {

// Builds message texts by copying a pattern and putting a value in place of each occurrence of a
// placeholder; inserted text is not searched again within the same call.
std::string FillIn(std::string_view pattern, std::string_view placeholder, std::string_view value) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = pattern.find(placeholder, from)) != std::string_view::npos;) {
        out.append(pattern.substr(from, at - from));
        out.append(value);
        from = at + placeholder.size();
    }
    out.append(pattern.substr(from));
    return out;
}

// The low value goes in first; its digits contain no %, so the second pass cannot mistake them for
// %2.
std::string RangeMessage(std::uint32_t low, std::uint32_t high) {
    return FillIn(FillIn(messages::kRange, "%1", std::to_string(low)), "%2", std::to_string(high));
}

std::string TooManyCharactersMessage(std::size_t limit) {
    return FillIn(messages::kTooManyCharacters, "%1", std::to_string(limit));
}

}  // namespace kestrune
