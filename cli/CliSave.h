#pragma once
#include <optional>
#include <string>

#include "charfile/CharacterState.h"

namespace kestrune::cli {

// Saves `state`, loaded from state.m_filePath, by the editor's own saving road (backup, then
// the rebuilt file put in place; the rename road when the name no longer matches the file
// name), with its question answered yes. With `outPath` the rebuilt image goes to that path
// instead and no backup is made. Reports go to stdout, failures to stderr as one clear line.
// Returns the exit status: 0 saved, 1 nothing written.
int SaveFromCli(CharacterState& state, const std::optional<std::string>& outPath);

}  // namespace kestrune::cli
