// Filling the numbers into the exchange's message patterns.
#include "editing/ExchangeMessages.h"

#include "saving/SaveNames.h"

namespace kestrune {

std::string RangeMessage(std::int64_t low, std::int64_t high) {
    return ReplaceAll(ReplaceAll(messages::kRange, "%1", std::to_string(low)), "%2", std::to_string(high));
}

std::string TooManyCharactersMessage(std::size_t limit) {
    return ReplaceAll(messages::kTooManyCharacters, "%1", std::to_string(limit));
}

}  // namespace kestrune
