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

// What the file at `path` is now, against the file read as `read`: the same, written or
// replaced since (a file that cannot be looked at counts as changed), or gone (no file of
// that name is there any more: deleted or moved). `now`, when given, receives what the file
// is now, when it can be looked at.
enum class DiskLook { Unchanged, Changed, Gone };
DiskLook LookAgain(FileServices& files, const std::string& path, const FileIdentity& read,
                   FileIdentity* now = nullptr);

// True when the file at `path` is not the file read as `read`: written, replaced or removed
// since.
bool ChangedOnDisk(FileServices& files, const std::string& path, const FileIdentity& read);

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
