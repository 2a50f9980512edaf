#pragma once
#include <optional>
#include <string>

#include "charfile/CharacterState.h"
#include "saving/SavePlan.h"

namespace kestrune::cli {

// Saves `state`, loaded from state.m_filePath, to `target` by the editor's save plan (backup,
// then the rebuilt file put in place; the rename road when the name no longer matches the
// file name; --out's path, an existing file only when forced and after its backup). Reports
// go to stdout, failures to stderr as one clear line. Returns the exit status: 0 saved, 1
// nothing written.
int SaveFromCli(CharacterState& state, const SaveTarget& target);

// The target that set's --out and --force ask for ("-": standard output).
SaveTarget SetTarget(const std::optional<std::string>& out, bool force);

}  // namespace kestrune::cli
