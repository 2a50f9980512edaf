#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "charfile/CharacterState.h"
#include "saving/FileIdentity.h"

namespace kestrune::cli {

// The name that stands for standard input (a FILE) or standard output (--out).
inline constexpr std::string_view kStandardStream = "-";

// `path` made absolute, so that what is reported names the file in full; as given when the
// current folder cannot be known.
std::string AbsoluteOrAsGiven(const std::string& path);

// Reads and checks the file at `path` ("-": standard input) through the core's load road and
// loads it into `state` as the editor does (the gold correction after loading is left to the
// caller). On failure prints one line on stderr, leaves `state` as it was and returns false.
// `identity`, when given, receives what the file was when it was read (FileIdentity.h).
bool LoadFileArgument(const std::string& path, CharacterState& state, FileIdentity* identity = nullptr);

// Why a file did not load: it could not be read, or loading refused it.
struct LoadProblem {
    std::string reason;  // one line, without the path
    bool unreadable = false;
    // The line LoadFileArgument prints: "cannot read PATH: REASON" or "PATH: REASON".
    std::string Line(const std::string& path) const;
};

// LoadFileArgument with the problem returned, not printed: nothing when the file has loaded.
std::optional<LoadProblem> LoadOrProblem(const std::string& path, CharacterState& state,
                                         FileIdentity* identity = nullptr);

}  // namespace kestrune::cli
