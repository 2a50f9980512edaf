// Filling the numbers into the exchange's message patterns.
#include "exchange/ExchangeMessages.h"

#include "messages/MessageFormat.h"

namespace kestrune {

std::string RangeMessage(std::int64_t low, std::int64_t high) {
    return messages::Format(messages::kRange, {std::to_string(low), std::to_string(high)});
}

std::string TooManyCharactersMessage(std::size_t limit) {
    return messages::Format(messages::kTooManyCharacters, {std::to_string(limit)});
}

}  // namespace kestrune
