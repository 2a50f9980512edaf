/*
 * Converts Latin-1 text to JSON strings and prints a JSON value as one ASCII line.
 */
#include "cli/JsonOutput.h"

#include <iostream>

#include "cli/CliText.h"

namespace kestrune::cli {

Json Latin1Json(std::string_view latin1) { return Latin1ToUtf8(latin1); }

void PrintJson(const Json& value) {
    // A negative indent makes dump write no line breaks.
    constexpr int kOneLine = -1;
    constexpr bool kAsciiOnly = true;
    std::cout << value.dump(kOneLine, ' ', kAsciiOnly, Json::error_handler_t::replace) << '\n';
}

}  // namespace kestrune::cli
