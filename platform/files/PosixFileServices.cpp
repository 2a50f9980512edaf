// File services on POSIX. Every write goes to a new file first (a temporary one, or a copy's
// destination made with O_EXCL) and is flushed before it counts; a failure removes it.
#include "platform/files/PosixFileServices.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/files/FileCause.h"
#include "platform/files/Wildcard.h"
#include "saving/CopyChunks.h"

namespace kestrune {

namespace {

// A buffer of `size` bytes whose pages the kernel may hand out in huge pages where it can: a
// file of megabytes then costs a few page faults instead of one for every 4 KiB.
std::vector<std::uint8_t> ReadBuffer(std::size_t size) {
    std::vector<std::uint8_t> buffer;
    buffer.reserve(size);
    constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(buffer.data()) + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(buffer.data()) + size) & ~(kHugePage - 1);
    if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);  // only advice
    buffer.resize(size);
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

bool PosixFileServices::Exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

FileResult PosixFileServices::ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                            std::size_t maxBytes) {
    int error = BeforeStep(FileStep::OpenRead, path);
    Descriptor file(error ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (error || file.get() < 0) return Failure(error ? error : errno);

    // A file that states its length is read with one read into a buffer one byte longer
    // (at most maxBytes): a read that returns less has met the end, and one that fills the
    // buffer shows a file grown since. A length of 0 (a pipe, a file of /proc) says nothing:
    // such a file is read until its end, the buffer growing.
    struct stat info;
    const bool known = ::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
    constexpr std::size_t kGrowth = 64 * 1024;
    std::size_t capacity = std::min(known ? std::size_t(info.st_size) + 1 : kGrowth, maxBytes);
    std::vector<std::uint8_t> read = ReadBuffer(capacity);
    std::size_t filled = 0;
    for (;;) {
        if (filled == capacity) {
            if (capacity == maxBytes) break;  // longer files are cut here on purpose
            capacity = std::min(maxBytes, std::max(capacity * 2, kGrowth));
            read.resize(capacity);
        }
        if ((error = BeforeStep(FileStep::Read, path))) return Failure(error);
        const std::size_t asked = capacity - filled;
        const ssize_t got = ::read(file.get(), read.data() + filled, asked);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failure(errno);
        }
        filled += std::size_t(got);
        if (got == 0 || (known && std::size_t(got) < asked)) break;
    }
    read.resize(filled);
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

FileResult PosixFileServices::WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
    // A symbolic link stays a link: its target is what gets replaced.
    std::string target = path;
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        std::error_code ec;
        const auto resolved = std::filesystem::weakly_canonical(path, ec);
        if (!ec) target = resolved.string();
    }
    const bool replacing = ::stat(target.c_str(), &info) == 0;
    if (replacing && S_ISDIR(info.st_mode)) return Failure(EISDIR);
    // A file that we may not write stays as it is, even though the folder would let us
    // rename another file over it.
    if (replacing && ::access(target.c_str(), W_OK) != 0) return Failure(errno);
    const mode_t mode = replacing ? (info.st_mode & 07777) : NewFileMode();

    std::string temp = FolderOf(target) + "/.kestrune-XXXXXX";
    int error = BeforeStep(FileStep::OpenWrite, path);
    Descriptor file(error ? -1 : ::mkstemp(temp.data()));
    if (error || file.get() < 0) return Failure(error ? error : errno);

    const auto fail = [&](int why) {
        ::close(file.Release());
        ::unlink(temp.c_str());
        return Failure(why);
    };
    if (::fchmod(file.get(), mode) != 0) return fail(errno);
    if ((error = BeforeStep(FileStep::Write, path))) return fail(error);
    if ((error = WriteAll(file.get(), bytes.data(), bytes.size()))) return fail(error);
    if ((error = BeforeStep(FileStep::Flush, path))) return fail(error);
    if (::fsync(file.get()) != 0) return fail(errno);
    if ((error = BeforeStep(FileStep::Close, path))) return fail(error);
    if (::close(file.Release()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        return Failure(error);
    }
    if ((error = BeforeStep(FileStep::Rename, path)) || std::rename(temp.c_str(), target.c_str()) != 0) {
        if (!error) error = errno;
        ::unlink(temp.c_str());
        return Failure(error);
    }
    // The new name itself lives in the folder: flush it too (a folder that cannot be opened
    // or flushed still has the new file, so this is not a failure).
    Descriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
    return FileResult::Success();
}

FileResult PosixFileServices::CopyToNewFile(const std::string& source, const std::string& destination) {
    int error = BeforeStep(FileStep::OpenRead, source);
    Descriptor in(error ? -1 : ::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (error || in.get() < 0) return Failure(error ? error : errno);
    struct stat info;
    if (::fstat(in.get(), &info) != 0) return Failure(errno);
    if (S_ISDIR(info.st_mode)) return Failure(EISDIR);

    error = BeforeStep(FileStep::OpenWrite, destination);
    Descriptor out(error ? -1 : ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (error || out.get() < 0) return Failure(error ? error : errno);

    const auto fail = [&](int why) {
        ::close(out.Release());
        ::unlink(destination.c_str());
        return Failure(why);
    };
    error = CopyChunks(
        [&](std::uint8_t* buffer, std::size_t size) -> long {
            if (const int refused = BeforeStep(FileStep::Read, source)) return -refused;
            for (;;) {
                const ssize_t got = ::read(in.get(), buffer, size);
                if (got >= 0) return long(got);
                if (errno != EINTR) return -long(errno ? errno : EIO);
            }
        },
        [&](const std::uint8_t* buffer, std::size_t size) -> int {
            if (const int refused = BeforeStep(FileStep::Write, destination)) return refused;
            return WriteAll(out.get(), buffer, size);
        });
    if (error) return fail(error);
    if ((error = BeforeStep(FileStep::Flush, destination))) return fail(error);
    if (::fsync(out.get()) != 0) return fail(errno);
    if ((error = BeforeStep(FileStep::Close, destination))) return fail(error);
    if (::close(out.Release()) != 0) {
        error = errno;
        ::unlink(destination.c_str());
        return Failure(error);
    }
    return FileResult::Success();
}

FileResult PosixFileServices::DeleteFile(const std::string& path) {
    if (const int error = BeforeStep(FileStep::Delete, path)) return Failure(error);
    if (::unlink(path.c_str()) != 0) return Failure(errno);
    return FileResult::Success();
}

FileResult PosixFileServices::FindFiles(const std::string& folder, const std::string& pattern,
                                        std::vector<std::string>& names) {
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
        if (name == "." || name == ".." || !MatchesWildcard(name, pattern)) continue;
        struct stat info;
        const std::string full = where + "/" + name;
        if (::stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
        found.push_back(name);
    }
    const int error = errno;
    ::closedir(dir);
    if (error) return Failure(error);
    std::sort(found.begin(), found.end());
    names = std::move(found);
    return FileResult::Success();
}

std::string PosixFileServices::CurrentFolder() {
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    return ec ? std::string(".") : folder.string();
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
