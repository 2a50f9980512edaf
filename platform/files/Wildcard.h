#pragma once
#include <string_view>

namespace kestrune {

// True when `name` matches `pattern`: '*' stands for any run of characters (none included),
// '?' for exactly one; every other character, '[' included, stands for itself.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace kestrune
