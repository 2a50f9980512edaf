#pragma once
// The file services that loading and saving go through. The editor and the command-line tool
// use the POSIX implementation (PosixFileServices.h); tests put one in its place that fails
// at a chosen step (tests/support/FailingFileServices.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "saving/FileCause.h"
#include "saving/FileIdentity.h"

namespace kestrune {

// The outcome of one file operation: a cause code and, on failure, the system's reason text.
struct FileResult {
    FileCause cause = FileCause::None;
    std::string reason;  // e.g. "Permission denied"; empty on success

    bool ok() const { return cause == FileCause::None; }
    static FileResult Success() { return {}; }
};

// What the folder knows of a file besides its bytes.
struct FileFacts {
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;       // modification time, seconds since 1970 (UTC)
    std::uint32_t modifiedNanoseconds = 0;  // and the part of a second, where the file system keeps it
};

class FileServices {
public:
    virtual ~FileServices() = default;

    // The names (without folder) of every entry of `folder`, whatever it is (a file, a
    // folder, a link, even a dangling one), in no particular order. Whether a name is taken
    // is decided from this listing alone (TakenNames.h): a name that exists is never free.
    virtual FileResult ListFolder(const std::string& folder, std::vector<std::string>& names) = 0;

    // The file a write to `path` goes to: a symbolic link followed (link after link) to its
    // final target, which need not exist yet; `path` itself when it is no link.
    virtual std::string ResolveLinks(const std::string& path) = 0;

    // Reads the whole file into `bytes` (at most `maxBytes` of it: pass one more than the
    // largest size you take to see that a file is too long). `bytes` is replaced only on
    // success.
    virtual FileResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                     std::size_t maxBytes = SIZE_MAX) = 0;

    // ReadWholeFile that also gives the identity (FileIdentity.h) of what it read: the status
    // of the file it opened and the hash of the bytes it read.
    virtual FileResult ReadIdentifiedFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                          FileIdentity& identity, std::size_t maxBytes = SIZE_MAX) = 0;

    // The identity of the file `path` now: its status and the hash of all its bytes, from one
    // open file (a link is followed). Something that is not a regular file is refused, and a
    // missing file is the NotFound failure. `identity` is replaced only on success.
    virtual FileResult IdentifyFile(const std::string& path, FileIdentity& identity) = 0;

    // Whether WriteFileAtomic may put a file in place at `path`: a symbolic link is followed
    // to its target; a target that exists must be a regular file (a folder, device, pipe or
    // socket is refused) that we may write, and its folder must let us make a file in it (a
    // write goes through a temporary file there). A name that does not exist yet passes when
    // its folder does.
    virtual FileResult CheckWritable(const std::string& path) = 0;

    // Puts `bytes` in place as the file `path`: written to a temporary file in the target's
    // folder, flushed to disk and renamed over the target (a symbolic link stays a link and
    // its target, as ResolveLinks gives it, is replaced or made). What CheckWritable refuses is refused. The new file keeps the
    // mode, owner and group of the file it replaces. On failure `path` is as it was and the
    // temporary file is gone.
    virtual FileResult WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes) = 0;

    // WriteFileAtomic with a last look: `lastLook` runs once the new file is written and
    // flushed, right before it takes the name, so that as little time as the file system
    // allows lies between the look and the replacement. A failure it returns stops the write
    // (`path` as it was, the temporary file gone) and is returned.
    virtual FileResult WriteFileAtomicAfterLook(const std::string& path, std::span<const std::uint8_t> bytes,
                                                const std::function<FileResult()>& lastLook) = 0;

    // Copies `source` to `destination`, which must not exist (it is never overwritten: a name
    // taken, even meanwhile, fails the copy), in
    // chunks of 4096 bytes: the copy is made under a temporary name in the destination's
    // folder, flushed, and only then given its name, so that nothing ever lies under the
    // destination's name half-made. The copy takes the source's mode, owner and group. A
    // failed copy removes what it created.
    virtual FileResult CopyToNewFile(const std::string& source, const std::string& destination) = 0;

    // True when both paths name the same file (the same file on the same device).
    virtual bool SameFile(const std::string& a, const std::string& b) = 0;

    // Removes the regular files of `folder` that are our temporary files for the character
    // `baseName` (TempFileNames.h) and older than a minute. Failures are ignored: a leftover
    // that cannot be removed now is tried again by the next save.
    virtual void RemoveLeftoverTempFiles(const std::string& folder, const std::string& baseName) = 0;

    virtual FileResult DeleteFile(const std::string& path) = 0;

    // A hold on a file for the time a save is carried out: two saves of one file by this
    // program, in one process or two, never run at once (an advisory lock on the file that
    // `path` resolves to; the game does not see it). The second waits a few seconds for the
    // first to end, then fails. A file that does not exist gives no hold and no failure.
    // The hold ends when `hold` is destroyed.
    class Hold {
    public:
        virtual ~Hold() = default;
    };
    virtual FileResult HoldForSave(const std::string& path, std::unique_ptr<Hold>& hold) = 0;

    // The names (without folder) of the entries of `folder` that are not folders and match
    // `pattern` ('*' any run of characters, '?' one character, case-sensitive), sorted by
    // name.
    virtual FileResult FindFiles(const std::string& folder, const std::string& pattern,
                                 std::vector<std::string>& names) = 0;

    // The size and modification time of `path` (a symbolic link is followed).
    virtual FileResult ReadFileFacts(const std::string& path, FileFacts& facts) = 0;

    virtual FileResult SetCurrentFolder(const std::string& path) = 0;
};

}  // namespace kestrune
