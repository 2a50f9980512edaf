#pragma once
// Noticing that the file the window loaded has changed on disk since (the game saves while the
// editor is open): before a save or a restore writes over it, the window compares what the
// file is now with what it was when read, and asks when they differ.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "saving/FileIdentity.h"
#include "saving/FileServices.h"

namespace kestrune {

// True when the file at `path` is not the file read as `read`: written, replaced or removed
// since. A file that cannot be looked at now counts as changed. `now`, when given, receives
// what the file is now (it is left as it was when the file cannot be looked at).
bool ChangedOnDisk(FileServices& files, const std::string& path, const FileIdentity& read,
                   FileIdentity* now = nullptr);

// What to remember after `written` was put in place at `path`: the file's status now with the
// hash of the bytes written, so that a write by another program right after still shows.
FileIdentity IdentityAfterWrite(FileServices& files, const std::string& path, std::span<const std::uint8_t> written);

// The write that the question comes before.
enum class WriteOverLoaded { Save, Restore };

// The answers, in the order of the question's buttons.
enum class ChangedFileAnswer { Reload = 0, WriteOver = 1, Cancel = 2 };

// The question (caption captions::kWarning): the text, the buttons' texts in the order of
// ChangedFileAnswer, and the answer that Enter and Escape give (Cancel: nothing is written and
// nothing dropped).
struct ChangedFileQuestion {
    std::string text;
    std::array<std::string_view, 3> answers;
    ChangedFileAnswer defaultAnswer = ChangedFileAnswer::Cancel;
    ChangedFileAnswer escapeAnswer = ChangedFileAnswer::Cancel;
};

ChangedFileQuestion ChangedOnDiskQuestion(const std::string& path, WriteOverLoaded write);

}  // namespace kestrune
