/*
 * Compares a file's identity on disk with the one remembered for it, and words the question to ask
 * when they differ. LookAgain does the looking, and ChangedOnDisk reduces its three answers to yes
 * or no. IdentityAfterWrite gives the identity to compare with after a write.
 */
#include "saving/ChangedOnDisk.h"

#include "saving/SaveMessages.h"

namespace kestrune {

DiskLook LookAgain(FileServices& files, const std::string& path, const FileIdentity& read, FileIdentity* now) {
    FileIdentity seen;
    // Only NotFound means gone; any other failure, such as AccessDenied, counts as changed. Either
    // way `now` is left untouched.
    if (const FileResult looked = files.IdentifyFile(path, seen); !looked.ok())
        return looked.cause == FileCause::NotFound ? DiskLook::Gone : DiskLook::Changed;
    if (now) *now = seen;
    return FileChangedSince(read, seen) ? DiskLook::Changed : DiskLook::Unchanged;
}

bool ChangedOnDisk(FileServices& files, const std::string& path, const FileIdentity& read) {
    return LookAgain(files, path, read) != DiskLook::Unchanged;
}

FileIdentity IdentityAfterWrite(FileServices& files, const std::string& path, std::span<const std::uint8_t> written) {
    FileIdentity now;
    files.IdentifyFile(path, now);  // on failure the empty status never matches a file's
    // The hash just read may already be of another program's bytes; keeping it would make the next
    // look report Unchanged.
    now.contentHash = HashOfBytes(written);
    return now;
}

ChangedFileQuestion ChangedOnDiskQuestion(const std::string& path, WriteOverLoaded write) {
    namespace m = messages;
    const bool saving = write == WriteOverLoaded::Save;
    ChangedFileQuestion question;
    question.text = m::WithLine(m::Format(m::kChangedOnDisk, {path}),
                                saving ? m::kChangedOnDiskSaveChoice : m::kChangedOnDiskRestoreChoice);
    question.answers = {m::kReloadAnswer, saving ? m::kSaveOverAnswer : m::kRestoreOverAnswer, m::kCancelAnswer};
    return question;
}

}  // namespace kestrune
