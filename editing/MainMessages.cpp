// Filling the numbers into the main window's message patterns.
#include "editing/MainMessages.h"

#include "saving/SaveNames.h"

namespace kestrune {

std::string RangeMessage(std::uint32_t low, std::uint32_t high) {
    return ReplaceAll(ReplaceAll(messages::kRange, "%1", std::to_string(low)), "%2", std::to_string(high));
}

std::string TooManyCharactersMessage(std::size_t limit) {
    return ReplaceAll(messages::kTooManyCharacters, "%1", std::to_string(limit));
}

}  // namespace kestrune
