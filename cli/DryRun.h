#pragma once
// kestrune-cli set --dry-run: every edit and check has run; what a save would change is
// printed and nothing is written.
#include "charfile/CharacterState.h"
#include "saving/SavePlan.h"

namespace kestrune::cli {

// Makes the save plan for `edited` and `target`, as set would, and prints it: each value that
// differs between `loaded` (as read, before any correction) and `edited`, old and new, then
// the files the save would copy and write and its backup; or the plan's refusal, as the save
// would say it. Returns the exit status the save would have: 0, or 1 after the refusal.
int DryRun(const CharacterState& loaded, const CharacterState& edited, const SaveTarget& target);

}  // namespace kestrune::cli
