#pragma once
// The --json output of kestrune-cli: objects built with nlohmann-json, keys in the order they
// are put in, printed as one line of ASCII (every other character as a \u escape), so that any
// JSON parser reads it whatever the bytes of a path or a name.
#include <string_view>

#include <nlohmann/json.hpp>

namespace kestrune::cli {

using Json = nlohmann::ordered_json;

// A text of 8-bit characters as the file holds them (a name, a skill's name), as the UTF-8 of
// their Latin-1 values.
Json Latin1Json(std::string_view latin1);

// `value` on standard output, then a newline. A text put in as UTF-8 that holds a byte that is
// not UTF-8 (a folder's name from the disk) has U+FFFD in its place.
void PrintJson(const Json& value);

}  // namespace kestrune::cli
