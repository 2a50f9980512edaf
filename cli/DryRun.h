#pragma once
// kestrune-cli set --dry-run: every edit and check has run; what a save would change is
// printed and nothing is written.
#include <optional>
#include <string>

#include "charfile/CharacterState.h"

namespace kestrune::cli {

// Prints each value that differs between `loaded` (as read, before any correction) and
// `edited`, old and new, then the file a save would write (and its backup, or the rename's
// copies), after the checks that saving makes before it writes. Returns the exit status a
// save would have had for those checks: 0, or 1 after one error line.
int DryRun(const CharacterState& loaded, const CharacterState& edited, const std::optional<std::string>& outPath);

}  // namespace kestrune::cli
