// File services on POSIX. Every write goes to a temporary file of our one pattern in the
// target's folder and is flushed before it gets its name; a failure removes it.
#include "platform/files/PosixFileServices.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/files/ErrnoCause.h"
#include "saving/TempFileNames.h"
#include "platform/files/Wildcard.h"
#include "saving/CopyChunks.h"

namespace kestrune {

namespace {

// An empty buffer with room for `size` bytes whose pages the kernel may hand out in huge pages
// where it can: a file of megabytes then costs a few page faults, as cat's small buffer does,
// instead of one for every 4 KiB. A block this large is a mapping of its own, which the kernel
// starts on a huge-page boundary when its length is a whole number of huge pages: the room asked
// for is such a length less what the allocator keeps in front of the block. The allocator has
// written there already, so the first huge page would come in small pages: collapsing it makes
// it one (Linux 6.1 on). Only the huge pages the bytes fill are asked for, the last few bytes
// lie in a small page. All of it is advice: where the kernel does otherwise, the buffer is as
// good, only slower to fill.
std::vector<std::uint8_t> ReadBuffer(std::size_t size) {
    constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
    constexpr std::uintptr_t kSmallPage = 4096;
    constexpr std::size_t kBlockHeader = 64;  // at least what the allocator keeps before a block
    constexpr int kCollapse = 25;             // MADV_COLLAPSE, which glibc's headers lack
    std::vector<std::uint8_t> buffer;
    if (size < kHugePage) {
        buffer.reserve(size);
        return buffer;
    }
    buffer.reserve((size + kBlockHeader + kHugePage - 1) / kHugePage * kHugePage - kBlockHeader);
    const std::uintptr_t data = reinterpret_cast<std::uintptr_t>(buffer.data());
    const std::uintptr_t pageOfData = data & ~(kHugePage - 1);
    const std::uintptr_t end = (data + size) & ~(kHugePage - 1);
    // The block begins in the small page where its huge page begins: that huge page is ours.
    const bool aligned = data - pageOfData < kSmallPage;
    const std::uintptr_t start = aligned ? pageOfData : pageOfData + kHugePage;
    if (end <= start) return buffer;
    ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    if (aligned) ::madvise(reinterpret_cast<void*>(start), kHugePage, kCollapse);
    return buffer;
}

FileResult Failure(int error) {
    if (error == 0) error = EIO;  // a step that failed without saying why
    return {CauseFromErrno(error), std::strerror(error)};
}

// Closes on every path out; Release hands the descriptor over.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int Release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The mode a newly created file gets: 0666 less the umask.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

int PosixFileServices::BeforeStep(FileStep, const std::string&) { return 0; }

FileResult PosixFileServices::ListFolder(const std::string& folder, std::vector<std::string>& names) {
    const std::string where = folder.empty() ? "." : folder;
    if (const int error = BeforeStep(FileStep::List, where)) return Failure(error);
    DIR* dir = ::opendir(where.c_str());
    if (!dir) return Failure(errno);
    std::vector<std::string> found;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) break;
        const std::string name = entry->d_name;
        if (name != "." && name != "..") found.push_back(name);
    }
    const int error = errno;
    ::closedir(dir);
    if (error) return Failure(error);
    names = std::move(found);
    return FileResult::Success();
}

namespace {

// The status part of an identity (its hash is filled by whoever reads the bytes).
FileIdentity StatusIdentity(const struct stat& info) {
    FileIdentity identity;
    identity.device = std::uint64_t(info.st_dev);
    identity.inode = std::uint64_t(info.st_ino);
    identity.size = std::uint64_t(info.st_size);
    identity.modifiedSeconds = std::int64_t(info.st_mtim.tv_sec);
    identity.modifiedNanoseconds = std::int64_t(info.st_mtim.tv_nsec);
    return identity;
}

}  // namespace

FileResult PosixFileServices::ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                            std::size_t maxBytes) {
    return ReadOpenFile(path, bytes, maxBytes, nullptr);
}

FileResult PosixFileServices::ReadIdentifiedFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                                 FileIdentity& identity, std::size_t maxBytes) {
    return ReadOpenFile(path, bytes, maxBytes, &identity);
}

FileResult PosixFileServices::ReadOpenFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                           std::size_t maxBytes, FileIdentity* identity) {
    struct stat info;
    int fd = -1;
    if (FileResult opened = OpenForLoading(path, fd, info); !opened.ok()) return opened;
    const Descriptor file(fd);
    int error = 0;

    // A file that states its length is read into a buffer one byte longer (at most maxBytes):
    // one that fills it shows a file grown since. A length of 0 (a pipe, a file of /proc) says
    // nothing: such a file is read until its end, the buffer growing. The kernel copies into a
    // small buffer that stays in the cache, and the bytes go on at the end of the image: the
    // image is written once, never filled with zeros before.
    const bool known = S_ISREG(info.st_mode) && info.st_size > 0;
    constexpr std::size_t kGrowth = 64 * 1024;
    std::size_t capacity = std::min(known ? std::size_t(info.st_size) + 1 : kGrowth, maxBytes);
    std::vector<std::uint8_t> read = ReadBuffer(capacity);
    std::array<std::uint8_t, 64 * 1024> chunk;
    for (;;) {
        if (read.size() == capacity) {
            if (capacity == maxBytes) break;  // longer files are cut here on purpose
            capacity = std::min(maxBytes, std::max(capacity * 2, kGrowth));
            read.reserve(capacity);
        }
        if ((error = BeforeStep(FileStep::Read, path))) return Failure(error);
        const std::size_t asked = std::min(capacity - read.size(), chunk.size());
        const ssize_t got = ::read(file.get(), chunk.data(), asked);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failure(errno);
        }
        if (got == 0) break;
        read.insert(read.end(), chunk.begin(), chunk.begin() + got);
    }
    if (identity) {
        // The status before the read: a write during it shows as a change in the hash.
        FileIdentity seen = StatusIdentity(info);
        seen.contentHash = HashOfBytes(read);
        *identity = seen;
    }
    bytes = std::move(read);
    return FileResult::Success();
}

namespace {

int WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        size -= std::size_t(written);
    }
    return 0;
}

}  // namespace

namespace {

// The links of /proc (where /dev/stdout and /dev/fd/N lead) stand for files a process has
// open, not for names in a folder: a write does not follow them.
bool InProcessFolder(const std::string& path) { return path.starts_with("/proc/"); }

// What a write goes to: a symbolic link followed, link after link, to the file it finally
// names, which need not exist (a dangling link's target is made, the link kept). A link that
// cannot be read, or a chain longer than the system follows, is left as it is: the write then
// meets the system's own refusal.
std::string ResolvedTarget(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        if (InProcessFolder(current)) return current;
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::vector<char> text(std::size_t(info.st_size > 0 ? info.st_size : PATH_MAX) + 1);
        const ssize_t length = ::readlink(current.c_str(), text.data(), text.size());
        if (length < 0 || std::size_t(length) >= text.size()) return current;
        const std::string target(text.data(), std::size_t(length));
        if (target.empty()) return current;
        current = target.front() == '/' ? target : FolderOf(current) + "/" + target;
    }
    return current;
}

// A refusal of something that is not a regular file, saying what it is.
FileResult NotARegularFile(mode_t mode) {
    const char* what = S_ISDIR(mode)    ? "it is a folder, not a file"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "it is a device, not a regular file"
                       : S_ISFIFO(mode) ? "it is a pipe, not a regular file"
                       : S_ISSOCK(mode) ? "it is a socket, not a regular file"
                                        : "it is not a regular file";
    return {FileCause::AccessDenied, what};
}

std::string FileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Gives a new file the owner, group and mode of the file it stands for. Only root may give a
// file away; for anyone else the owner is already theirs and a group they are not in is kept
// as the system made it.
int TakeOwnerAndMode(int fd, const struct stat& like) {
    if (::fchown(fd, like.st_uid, like.st_gid) != 0 && ::geteuid() == 0 && errno != EPERM) return errno;
    return ::fchmod(fd, like.st_mode & 07777) == 0 ? 0 : errno;
}

// Gives the finished temporary file its name without ever replacing a file of that name.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: a hard link refuses an existing name as well.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

// The new name lives in the folder: flush it too (a folder that cannot be opened or flushed
// still has the new file, so this is not a failure).
void FlushFolder(const std::string& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

std::string PosixFileServices::ResolveLinks(const std::string& path) { return ResolvedTarget(path); }

long PosixFileServices::ReadChunk(int fd, const std::string& path, std::uint8_t* buffer, std::size_t size) {
    if (const int refused = BeforeStep(FileStep::Read, path)) return -refused;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0) return long(got);
        if (errno != EINTR) return -long(errno ? errno : EIO);
    }
}

FileResult PosixFileServices::OpenRegularForReading(const std::string& path, int& fd, struct stat& info) {
    const int error = BeforeStep(FileStep::OpenRead, path);
    // O_NONBLOCK: opening a pipe must not wait for a writer before it is refused.
    Descriptor file(error ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (error || file.get() < 0) return Failure(error ? error : errno);
    if (::fstat(file.get(), &info) != 0) return Failure(errno);
    if (!S_ISREG(info.st_mode)) return NotARegularFile(info.st_mode);
    ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    fd = file.Release();
    return FileResult::Success();
}

namespace {

// The descriptor that `path` names when it is one this program was handed rather than a file
// in a folder: /dev/stdin (0), /dev/fd/N and /proc/self/fd/N, as a shell's `<(...)` gives
// them. Those are read whatever they are (a pipe too): the shell opened them for us.
std::optional<int> HandedDescriptor(std::string_view path) {
    if (path == "/dev/stdin") return 0;
    for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!path.starts_with(folder)) continue;
        const std::string_view digits = path.substr(folder.size());
        if (digits.empty() || digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        return std::stoi(std::string(digits));
    }
    return std::nullopt;
}

}  // namespace

FileResult PosixFileServices::OpenForLoading(const std::string& path, int& fd, struct stat& info) {
    const auto handed = HandedDescriptor(path);
    if (!handed) return OpenRegularForReading(path, fd, info);
    const int error = BeforeStep(FileStep::OpenRead, path);
    Descriptor file(error ? -1 : ::fcntl(*handed, F_DUPFD_CLOEXEC, 0));
    if (error || file.get() < 0) return Failure(error ? error : errno);
    if (::fstat(file.get(), &info) != 0) return Failure(errno);
    if (S_ISDIR(info.st_mode)) return NotARegularFile(info.st_mode);
    fd = file.Release();
    return FileResult::Success();
}

FileResult PosixFileServices::IdentifyFile(const std::string& path, FileIdentity& identity) {
    struct stat info;
    int fd = -1;
    if (const FileResult opened = OpenRegularForReading(path, fd, info); !opened.ok()) return opened;
    const Descriptor file(fd);
    ContentHash hash;
    const int error = CopyChunks(
        [&](std::uint8_t* buffer, std::size_t size) { return ReadChunk(file.get(), path, buffer, size); },
        [&](const std::uint8_t* buffer, std::size_t size) -> int {
            hash.Add({buffer, size});
            return 0;
        });
    if (error) return Failure(error);
    FileIdentity seen = StatusIdentity(info);
    seen.contentHash = hash.Value();
    identity = seen;
    return FileResult::Success();
}

FileResult PosixFileServices::CheckWritable(const std::string& path) {
    const std::string target = ResolvedTarget(path);
    if (InProcessFolder(target)) return {FileCause::AccessDenied, "it is a file that a process has open, not a file in a folder"};
    struct stat info;
    if (::stat(target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return NotARegularFile(info.st_mode);
        // A file that we may not write stays as it is, even though the folder would let us
        // rename another file over it.
        if (::access(target.c_str(), W_OK) != 0) return Failure(errno);
    } else if (errno != ENOENT) {
        return Failure(errno);
    }
    // The temporary file of the write is made in the target's folder.
    const std::string folder = FolderOf(target);
    if (::stat(folder.c_str(), &info) != 0) return Failure(errno);
    if (!S_ISDIR(info.st_mode)) return Failure(ENOTDIR);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return Failure(errno);
    return FileResult::Success();
}

// Every save's safety rests here: nothing ever lies under the target's name half-made.
FileResult PosixFileServices::WriteThroughTemporaryFile(const std::string& target, const std::string& stepPath,
                                                        const struct stat* like, Naming naming,
                                                        const std::function<int(int)>& fill,
                                                        const std::function<FileResult()>& lastLook) {
    std::string temp = FolderOf(target) + "/" + TempFileTemplate(FileNameOf(target));
    int error = BeforeStep(FileStep::OpenWrite, stepPath);
    Descriptor file(error ? -1 : ::mkostemp(temp.data(), O_CLOEXEC));
    if (error || file.get() < 0) return Failure(error ? error : errno);

    // Every way out after this removes the temporary file.
    const auto fail = [&](FileResult why) {
        if (file.get() >= 0) ::close(file.Release());
        ::unlink(temp.c_str());
        return why;
    };
    if (like) {
        if ((error = TakeOwnerAndMode(file.get(), *like))) return fail(Failure(error));
    } else if (::fchmod(file.get(), NewFileMode()) != 0) {
        return fail(Failure(errno));
    }
    if ((error = fill(file.get()))) return fail(Failure(error));
    if ((error = BeforeStep(FileStep::Flush, stepPath))) return fail(Failure(error));
    if (::fsync(file.get()) != 0) return fail(Failure(errno));
    if ((error = BeforeStep(FileStep::Close, stepPath))) return fail(Failure(error));
    if (::close(file.Release()) != 0) return fail(Failure(errno));
    if (lastLook) {
        if (FileResult looked = lastLook(); !looked.ok()) return fail(looked);
    }
    const bool replace = naming == Naming::Replace;
    if ((error = BeforeStep(replace ? FileStep::Rename : FileStep::NameCopy, stepPath)))
        return fail(Failure(error));
    if (replace ? std::rename(temp.c_str(), target.c_str()) != 0 : (error = RenameNoReplace(temp, target)) != 0)
        return fail(Failure(replace ? errno : error));
    FlushFolder(FolderOf(target));
    return FileResult::Success();
}

FileResult PosixFileServices::WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
    return WriteFileAtomicAfterLook(path, bytes, {});
}

FileResult PosixFileServices::WriteFileAtomicAfterLook(const std::string& path, std::span<const std::uint8_t> bytes,
                                                       const std::function<FileResult()>& lastLook) {
    if (FileResult allowed = CheckWritable(path); !allowed.ok()) return allowed;
    const std::string target = ResolvedTarget(path);
    struct stat info;
    const bool replacing = ::stat(target.c_str(), &info) == 0;
    const auto fill = [&](int fd) {
        if (const int refused = BeforeStep(FileStep::Write, path)) return refused;
        return WriteAll(fd, bytes.data(), bytes.size());
    };
    return WriteThroughTemporaryFile(target, path, replacing ? &info : nullptr, Naming::Replace, fill, lastLook);
}

FileResult PosixFileServices::CopyToNewFile(const std::string& source, const std::string& destination) {
    struct stat info;
    int fd = -1;
    if (const FileResult opened = OpenRegularForReading(source, fd, info); !opened.ok()) return opened;
    const Descriptor in(fd);
    const auto fill = [&](int out) {
        return CopyChunks(
            [&](std::uint8_t* buffer, std::size_t size) { return ReadChunk(in.get(), source, buffer, size); },
            [&](const std::uint8_t* buffer, std::size_t size) -> int {
                if (const int refused = BeforeStep(FileStep::Write, destination)) return refused;
                return WriteAll(out, buffer, size);
            });
    };
    return WriteThroughTemporaryFile(destination, destination, &info, Naming::NeverReplace, fill, {});
}

bool PosixFileServices::SameFile(const std::string& a, const std::string& b) {
    struct stat first, second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

FileResult PosixFileServices::ReadFileFacts(const std::string& path, FileFacts& facts) {
    if (const int error = BeforeStep(FileStep::Facts, path)) return Failure(error);
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return Failure(errno);
    facts.size = std::uint64_t(info.st_size);
    facts.modifiedSeconds = std::int64_t(info.st_mtim.tv_sec);
    facts.modifiedNanoseconds = std::uint32_t(info.st_mtim.tv_nsec);
    return FileResult::Success();
}

void PosixFileServices::RemoveLeftoverTempFiles(const std::string& folder, const std::string& baseName) {
    const std::string where = folder.empty() ? "." : folder;
    DIR* dir = ::opendir(where.c_str());
    if (!dir) return;
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> old;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!IsTempFileOf(name, baseName)) continue;
        struct stat info;
        const std::string full = where + "/" + name;
        if (::lstat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            now - info.st_mtime > kLeftoverAgeSeconds)
            old.push_back(full);
    }
    ::closedir(dir);
    for (const std::string& path : old)
        if (BeforeStep(FileStep::Delete, path) == 0) ::unlink(path.c_str());
}

FileResult PosixFileServices::DeleteFile(const std::string& path) {
    if (const int error = BeforeStep(FileStep::Delete, path)) return Failure(error);
    if (::unlink(path.c_str()) != 0) return Failure(errno);
    return FileResult::Success();
}

namespace {

// The advisory lock of a save, held while its descriptor is open.
class LockedFile : public FileServices::Hold {
public:
    explicit LockedFile(int fd) : m_file(fd) {}

private:
    Descriptor m_file;
};

constexpr auto kHoldWait = std::chrono::seconds(5);
constexpr auto kHoldRetry = std::chrono::milliseconds(10);

}  // namespace

FileResult PosixFileServices::HoldForSave(const std::string& path, std::unique_ptr<Hold>& hold) {
    const std::string target = ResolvedTarget(path);
    const auto giveUp = std::chrono::steady_clock::now() + kHoldWait;
    for (;;) {
        // O_NONBLOCK: what is no regular file is not waited on (the plan has refused it).
        Descriptor file(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (file.get() < 0) return errno == ENOENT ? FileResult::Success() : Failure(errno);
        while (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            // A file system without locks: the looks before the write still guard it.
            if (errno != EWOULDBLOCK) return FileResult::Success();
            if (std::chrono::steady_clock::now() >= giveUp)
                return {FileCause::SharingViolation, "another save of it is under way"};
            std::this_thread::sleep_for(kHoldRetry);
        }
        // The save we waited for may have put a new file in place: hold that one instead.
        struct stat held, now;
        if (::fstat(file.get(), &held) == 0 && ::stat(target.c_str(), &now) == 0 &&
            (held.st_dev != now.st_dev || held.st_ino != now.st_ino) && std::chrono::steady_clock::now() < giveUp)
            continue;
        hold = std::make_unique<LockedFile>(file.Release());
        return FileResult::Success();
    }
}

FileResult PosixFileServices::FindFiles(const std::string& folder, const std::string& pattern,
                                        std::vector<std::string>& names) {
    std::vector<std::string> entries;
    if (FileResult listed = ListFolder(folder, entries); !listed.ok()) return listed;
    const std::string where = folder.empty() ? "." : folder;
    std::vector<std::string> found;
    for (const std::string& name : entries) {
        if (!MatchesWildcard(name, pattern)) continue;
        struct stat info;
        const std::string full = where + "/" + name;
        if (::stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
        found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    names = std::move(found);
    return FileResult::Success();
}

FileResult PosixFileServices::SetCurrentFolder(const std::string& path) {
    if (const int error = BeforeStep(FileStep::ChangeFolder, path)) return Failure(error);
    if (::chdir(path.c_str()) != 0) return Failure(errno);
    return FileResult::Success();
}

FileServices& SystemFileServices() {
    static PosixFileServices services;
    return services;
}

}  // namespace kestrune
