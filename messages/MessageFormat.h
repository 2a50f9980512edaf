#pragma once
// The one filler of message patterns. Patterns are written as the system's texts are: "%s",
// "%d", "%lu", "%X" and "%0X" take the next value in order, and "%2d" (a width of one digit)
// takes it right-aligned in that many characters; "%1" to "%9" not followed by 'd' take the
// value of that number. One pass from the left: a value is never scanned again, so a path that
// holds "%s" or "%2" comes out as it is. A placeholder without a value, and any other '%', stay
// as written.
#include <initializer_list>
#include <string>
#include <string_view>

namespace kestrune::messages {

// `pattern` with its placeholders filled by `values` (numbers already as text).
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace kestrune::messages
