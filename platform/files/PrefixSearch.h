#pragma once
// The search for Wine prefixes in the usual places under a home folder (saving/WinePrefixes.h
// names them), each with what its registry says about the save folder. A place or prefix
// that cannot be read (missing, no permission, a link loop, a broken system.reg) is listed
// with the reason, never an error.
#include <string>
#include <vector>

#include "saving/WinePrefixes.h"

namespace kestrune {

// Every prefix found under `home`, $WINEPREFIX (`winePrefixVariable`, "" when not set)
// first; a prefix reached twice (a link, a Lutris game inside ~/Games) is listed once.
std::vector<FoundPrefix> FindWinePrefixes(const std::string& home, const std::string& winePrefixVariable);

// The same for this user: $HOME and $WINEPREFIX.
std::vector<FoundPrefix> FindWinePrefixes();

}  // namespace kestrune
