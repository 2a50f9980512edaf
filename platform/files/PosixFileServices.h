#pragma once
// The file services on POSIX: errno becomes the cause code, writes are atomic and flushed.
#include <sys/stat.h>

#include "saving/FileServices.h"

namespace kestrune {

// The system calls a file operation is made of, named so that a test can make one fail.
enum class FileStep {
    OpenRead,      // opening a file to read it
    OpenWrite,     // creating the temporary file of a write or a copy
    Read,          // each read
    Write,         // each write
    Flush,         // fsync
    Close,         // closing a file that was written
    Rename,        // putting the temporary file of a write in place
    NameCopy,      // giving a finished copy its name
    Delete,
    List,          // opening a folder to find files in it
    Facts,         // reading a file's size and time
    ChangeFolder,
};

class PosixFileServices : public FileServices {
public:
    FileResult ListFolder(const std::string& folder, std::vector<std::string>& names) override;
    std::string ResolveLinks(const std::string& path) override;
    FileResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                             std::size_t maxBytes = SIZE_MAX) override;
    FileResult ReadIdentifiedFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                  FileIdentity& identity, std::size_t maxBytes = SIZE_MAX) override;
    FileResult IdentifyFile(const std::string& path, FileIdentity& identity) override;
    FileResult CheckWritable(const std::string& path) override;
    FileResult WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes) override;
    FileResult WriteFileAtomicAfterLook(const std::string& path, std::span<const std::uint8_t> bytes,
                                        const std::function<FileResult()>& lastLook) override;
    FileResult CopyToNewFile(const std::string& source, const std::string& destination) override;
    bool SameFile(const std::string& a, const std::string& b) override;
    void RemoveLeftoverTempFiles(const std::string& folder, const std::string& baseName) override;
    FileResult DeleteFile(const std::string& path) override;
    FileResult HoldForSave(const std::string& path, std::unique_ptr<Hold>& hold) override;
    FileResult FindFiles(const std::string& folder, const std::string& pattern,
                         std::vector<std::string>& names) override;
    FileResult ReadFileFacts(const std::string& path, FileFacts& facts) override;
    FileResult SetCurrentFolder(const std::string& path) override;

protected:
    // Called before each step with the path it concerns (for writes and renames the file
    // being put in place, not the temporary one). A non-zero errno makes the step fail as if
    // the system had refused it. The real services always go on.
    virtual int BeforeStep(FileStep step, const std::string& path);

private:
    // The read of ReadWholeFile; with `identity`, also the status of the open file and the
    // hash of what was read.
    FileResult ReadOpenFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t maxBytes,
                            FileIdentity* identity);
    // Opens a regular file for reading (a pipe or a folder is refused without waiting); on
    // success `fd` is the caller's to close and `info` its status.
    FileResult OpenRegularForReading(const std::string& path, int& fd, struct stat& info);
    // Opens what a load reads: a regular file, or a descriptor this program was handed by
    // name (HandedDescriptor, PosixFileServices.cpp), whatever it is but a folder.
    FileResult OpenForLoading(const std::string& path, int& fd, struct stat& info);
    // The one write through a temporary file (PosixFileServices.cpp): made beside `target`,
    // filled by `fill` (0 or an errno value), flushed and closed, looked at by `lastLook`,
    // then given the name of `target`: over a file of that name, or never over one.
    enum class Naming { Replace, NeverReplace };
    FileResult WriteThroughTemporaryFile(const std::string& target, const std::string& stepPath,
                                         const struct stat* like, Naming naming, const std::function<int(int)>& fill,
                                         const std::function<FileResult()>& lastLook);
    // One read of a chunked loop (CopyChunks.h): the count read or -errno.
    long ReadChunk(int fd, const std::string& path, std::uint8_t* buffer, std::size_t size);
};

// The services the programs use.
FileServices& SystemFileServices();

}  // namespace kestrune
