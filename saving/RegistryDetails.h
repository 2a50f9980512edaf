#pragma once
// The details behind the registry questions: where the lookup looked, what was missing, and
// how to point Kestrune at the game's prefix instead.
#include <string>
#include <vector>

#include "saving/SavePathLookup.h"
#include "saving/WinePrefixes.h"

namespace kestrune {

// `found`: the prefixes the search over the usual places found; those with a save folder are
// named, as the file dialog's sidebar offers them.
std::string RegistryQuestionDetails(const SavePathLookup& lookup, const std::vector<FoundPrefix>& found);

}  // namespace kestrune
