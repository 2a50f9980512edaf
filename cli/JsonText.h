#pragma once
// JSON strings for kestrune-cli's --json output.
#include <string>
#include <string_view>

namespace kestrune::cli {

// A JSON string of UTF-8 text (the change list's words, paths): quotes, backslashes and
// control characters escaped, everything else as it is.
std::string JsonText(std::string_view utf8);

}  // namespace kestrune::cli
