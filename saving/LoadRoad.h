#pragma once
// The one load road of the window and the tool: the file is read through the file services, at
// most one byte past the largest file taken (so a longer file is refused without being read
// whole), then checked. The caller reads the checked image into its working state
// (ReadCharacter), with whatever it does between the two. The identity of what was read
// (FileIdentity.h) lets the caller see later whether the file has changed since.
#include <optional>
#include <string>
#include <variant>

#include "charfile/ReadCharacter.h"
#include "saving/FileServices.h"

namespace kestrune {

// The file's checked image; or the failed read (never a success); or the checks' refusal.
using LoadedFile = std::variant<CheckedImage, FileResult, Refusal>;

// `readIdentity`, when given, receives the identity of the bytes read (set whenever the read
// succeeded, even if the checks refuse them).
LoadedFile LoadCharacterFile(FileServices& files, const std::string& path, FileIdentity* readIdentity = nullptr);

// A load that failed, either way, in one line: the failed read's reason or the checks' refusal.
struct LoadFailure {
    std::optional<FileResult> read;  // the failed read; none when the checks refused the bytes
    std::string text;
};

// The failure of `loaded`, or nothing when it holds the checked image.
std::optional<LoadFailure> FailureOf(const LoadedFile& loaded);

}  // namespace kestrune
