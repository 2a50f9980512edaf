/*
 * Runs PosixFileServices on real files in the folder that TempFolderTest provides, and checks both
 * the returned result and what is left on disk. Failures that a disk will not give on demand come
 * from FailingFileServices, which is told the step that fails and the errno it fails with. A
 * typical test puts known bytes down with WriteBytes and Pattern, calls a service, then looks
 * again with ReadBytes or Listing, so that a leftover temporary file shows up as an extra name.
 * CopyChunks and MatchesWildcard are tested without a folder.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "saving/CopyChunks.h"
#include "saving/TempFileNames.h"
#include "tests/support/FailingFileServices.h"
#include "platform/files/PosixFileServices.h"
#include "platform/files/Wildcard.h"
#include "tests/support/TempFolder.h"

namespace kestrune::platformtest {
namespace {

using Files = TempFolderTest;

TEST_F(Files, ReadingGivesTheWholeFileOrTheCauseOfTheFailure) {
    PosixFileServices files;
    const Bytes content = Pattern(70000);
    WriteBytes(Path("a.d2s"), content);
    // Starts with three bytes so that the comparison below also shows old contents being replaced,
    // not added to.
    Bytes read = {1, 2, 3};
    ASSERT_TRUE(files.ReadWholeFile(Path("a.d2s"), read).ok());
    EXPECT_EQ(read, content);

    // The third argument is a limit: a longer file is cut there and the read still succeeds, here
    // with 100 of 70000 bytes.
    ASSERT_TRUE(files.ReadWholeFile(Path("a.d2s"), read, 100).ok());
    EXPECT_EQ(read, Bytes(content.begin(), content.begin() + 100));

    // The buffer still holds 100 bytes from the read before, so an empty result shows that an
    // empty file clears it.
    WriteBytes(Path("empty.d2s"), {});
    ASSERT_TRUE(files.ReadWholeFile(Path("empty.d2s"), read).ok());
    EXPECT_TRUE(read.empty());

    // A file whose length says nothing (0 here) is read to its end all the same.
    ASSERT_TRUE(files.ReadWholeFile("/proc/self/status", read).ok());
    EXPECT_NE(std::string(read.begin(), read.end()).find("Name:"), std::string::npos);

    fs::create_directory(dir_ / "folder");
    // In turn: a name that is not there, a regular file used as a folder, a name of 300 characters
    // where Linux file systems commonly stop at 255, and a folder where a file is wanted.
    const struct {
        std::string path;
        FileCause cause;
    } failures[] = {
        {Path("missing.d2s"), FileCause::NotFound},
        {Path("a.d2s") + "/under-a-file", FileCause::BadPath},
        {Path(std::string(300, 'x')), FileCause::BadPath},
        {Path("folder"), FileCause::AccessDenied},
    };
    for (const auto& f : failures) {
        // A marker byte tells a buffer left alone from one that was cleared or partly filled
        // before the failure.
        Bytes untouched = {9};
        const FileResult result = files.ReadWholeFile(f.path, untouched);
        EXPECT_EQ(result.cause, f.cause) << f.path;
        EXPECT_FALSE(result.reason.empty());
        EXPECT_EQ(untouched, Bytes{9}) << "bytes are replaced only on success";
    }
}

// Files of megabytes are read into a buffer laid out for huge pages: every length around a
// 2 MiB boundary comes back whole, and one asked for with a limit is cut at it.
TEST_F(Files, FilesAroundTheHugePageBoundariesAreReadWhole) {
    constexpr std::size_t kMiB = 1024 * 1024;
    PosixFileServices files;
    for (const std::size_t size : {2 * kMiB - 1, 2 * kMiB, 2 * kMiB + 1, 4 * kMiB - 64, 4 * kMiB + 17, 8 * kMiB}) {
        // The cast keeps the low byte of the size: 2 MiB - 1 gives 255, 2 MiB gives 0, 4 MiB + 17
        // gives 17. No two rounds in a row pass the same value.
        const Bytes content = Pattern(size, std::uint8_t(size));
        WriteBytes(Path("big.d2s"), content);
        Bytes read;
        // The limit lies one byte above the largest size in the list, so it must cut none of them.
        ASSERT_TRUE(files.ReadWholeFile(Path("big.d2s"), read, 8 * kMiB + 1).ok()) << size;
        EXPECT_TRUE(read == content) << size;
        ASSERT_TRUE(files.ReadWholeFile(Path("big.d2s"), read, size - 1).ok()) << size;
        // std::equal walks only the length of read, so a result that is too short would pass
        // without the size check beside it.
        EXPECT_TRUE(std::equal(read.begin(), read.end(), content.begin()) && read.size() == size - 1) << size;
    }
}

// An identity taken together with the bytes is compared with one taken later. FileChangedSince
// must say no while nothing happens and yes after each change in the table, even where size and
// modification time are the same as before.
TEST_F(Files, TheIdentityOfAFileChangesWithAnyWriteOrReplacement) {
    PosixFileServices files;
    const std::string path = Path("a.d2s");
    const Bytes content = Pattern(70000);
    WriteBytes(path, content);
    Bytes read;
    FileIdentity loaded;
    ASSERT_TRUE(files.ReadIdentifiedFile(path, read, loaded).ok());
    EXPECT_EQ(read, content);
    EXPECT_EQ(loaded.size, content.size());
    EXPECT_EQ(loaded.contentHash, HashOfBytes(content));
    FileIdentity now;
    ASSERT_TRUE(files.IdentifyFile(path, now).ok());
    EXPECT_FALSE(FileChangedSince(loaded, now)) << "nothing happened to the file";

    // Each change is undone in its time stamps where it can be, to show the rest still tells.
    const auto sameTimes = [&] {
        // utimensat takes the access time first and the modification time second; both get the
        // loaded modification time. The lambda captures by reference, so it uses the identity of
        // the current round, read just before the change runs.
        const struct timespec times[2] = {{loaded.modifiedSeconds, loaded.modifiedNanoseconds},
                                          {loaded.modifiedSeconds, loaded.modifiedNanoseconds}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    Bytes oneByte = content;
    // Flipping one bit makes the byte differ whatever it held, while the length stays 70000.
    oneByte[4321] ^= 0x10;
    // The first case can be told by the content, since size and modification time match again. The
    // second writes no bytes and only moves the modification time five seconds past the loaded
    // one, so the difference does not depend on how fast the test runs. The third keeps bytes,
    // size and modification time, but the rename brings in another file. The last grows the file
    // to 70001 bytes.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"one byte rewritten in place, same size and time", [&] { WriteBytes(path, oneByte); sameTimes(); }},
        {"the same bytes written again (a new time)",
         [&] { const struct timespec later[2] = {{0, UTIME_NOW}, {loaded.modifiedSeconds + 5, 0}};
               ::utimensat(AT_FDCWD, path.c_str(), later, 0); }},
        {"replaced by a copy (a new inode)",
         [&] { WriteBytes(Path("copy"), content); fs::rename(Path("copy"), path); sameTimes(); }},
        {"grown", [&] { Bytes longer = content; longer.push_back(0); WriteBytes(path, longer); }},
    };
    for (const auto& c : changes) {
        // Each round starts from the original bytes and a fresh identity, because the change
        // before it left other bytes, times or another inode behind.
        WriteBytes(path, content);
        ASSERT_TRUE(files.ReadIdentifiedFile(path, read, loaded).ok());
        c.change();
        ASSERT_TRUE(files.IdentifyFile(path, now).ok()) << c.what;
        EXPECT_TRUE(FileChangedSince(loaded, now)) << c.what;
    }

    fs::create_directory(dir_ / "folder");
    for (const auto& [where, cause] : {std::pair{Path("missing.d2s"), FileCause::NotFound},
                                       std::pair{Path("folder"), FileCause::AccessDenied}}) {
        FileIdentity untouched = now;
        EXPECT_EQ(files.IdentifyFile(where, untouched).cause, cause) << where;
        EXPECT_EQ(untouched, now) << "replaced only on success";
    }
    // A failing read step reaches IdentifyFile as well: it has to read the file, as the size and
    // times alone give no content hash.
    FailingFileServices failing(FileStep::Read, EIO);
    EXPECT_EQ(failing.IdentifyFile(path, now).cause, FileCause::HardwareIO);
}

TEST_F(Files, AtomicWriteReplacesTheFileAndKeepsItsMode) {
    PosixFileServices files;
    const std::string path = Path("Bob.d2s");
    ASSERT_TRUE(files.WriteFileAtomic(path, Pattern(10)).ok());
    EXPECT_EQ(ReadBytes(path), Pattern(10));

    ::chmod(path.c_str(), 0640);
    // The rename puts a new file in the old one's place, so the mode set above survives only if
    // the write carries it over.
    ASSERT_TRUE(files.WriteFileAtomic(path, Pattern(5000, 3)).ok());
    EXPECT_EQ(ReadBytes(path), Pattern(5000, 3));
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits of st_mode and keeps the permission, set-ID and sticky
    // bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Listing(), std::vector<std::string>{"Bob.d2s"});
}

TEST_F(Files, AtomicWriteThroughALinkReplacesTheLinkedFile) {
    PosixFileServices files;
    fs::create_directory(dir_ / "real");
    WriteBytes(dir_ / "real" / "Bob.d2s", Pattern(10));
    // A relative target counts from the folder of the link, not from the current folder of the
    // process.
    fs::create_symlink("real/Bob.d2s", dir_ / "Bob.d2s");
    ASSERT_TRUE(files.WriteFileAtomic(Path("Bob.d2s"), Pattern(20, 5)).ok());
    // Renaming onto the link's own name would turn it into a regular file and leave the old bytes
    // in the real folder; the write has to resolve the link first.
    EXPECT_TRUE(fs::is_symlink(dir_ / "Bob.d2s"));
    EXPECT_EQ(ReadBytes(dir_ / "real" / "Bob.d2s"), Pattern(20, 5));
}

TEST_F(Files, AFailedAtomicWriteLeavesTheOldFileAndNoTemporaryFile) {
    // The steps stand in the order a write takes them. At the rename the new file is already
    // complete, so what must be removed there is a whole file, not a partial one.
    const struct {
        FileStep step;
        int error;
        FileCause cause;
    } cases[] = {
        {FileStep::OpenWrite, EACCES, FileCause::AccessDenied}, {FileStep::Write, ENOSPC, FileCause::DiskFull},
        {FileStep::Flush, EIO, FileCause::HardwareIO},          {FileStep::Close, EIO, FileCause::HardwareIO},
        {FileStep::Rename, EBUSY, FileCause::SharingViolation},
    };
    const std::string path = Path("Bob.d2s");
    for (const auto& c : cases) {
        WriteBytes(path, Pattern(3000));
        FailingFileServices files(c.step, c.error);
        const FileResult result = files.WriteFileAtomic(path, Pattern(4000, 9));
        EXPECT_EQ(result.cause, c.cause) << int(c.step);
        // Shows that the planned failure was really met; otherwise a write that never came to this
        // step could be mistaken for one that handled it.
        EXPECT_EQ(files.failures(), 1);
        EXPECT_EQ(ReadBytes(path), Pattern(3000)) << int(c.step);
        EXPECT_EQ(Listing(), std::vector<std::string>{"Bob.d2s"}) << int(c.step);
    }
    // A new file that fails is not left half-made either.
    FailingFileServices files(FileStep::Write, ENOSPC);
    EXPECT_FALSE(files.WriteFileAtomic(Path("New.d2s"), Pattern(10)).ok());
    EXPECT_FALSE(fs::exists(dir_ / "New.d2s"));
}

// The last look comes once the new file is whole beside the old one, right before the rename;
// what it refuses stops the write as any failed step does.
TEST_F(Files, TheLastLookComesRightBeforeTheRenameAndCanStopIt) {
    const std::string path = Path("Bob.d2s");
    PosixFileServices files;
    for (const bool refuse : {true, false}) {
        WriteBytes(path, Pattern(3000));
        std::vector<std::string> seen;
        const FileResult result = files.WriteFileAtomicAfterLook(path, Pattern(4000, 9), [&] {
            seen = Listing();
            EXPECT_EQ(ReadBytes(path), Pattern(3000));
            return refuse ? FileResult{FileCause::SharingViolation, "changed"} : FileResult::Success();
        });
        // Also shows that the look was called at all, since seen would otherwise be empty, and
        // guards the index below.
        ASSERT_EQ(seen.size(), 2u) << "the old file and the new one beside it";
        // The temporary name is expected ahead of Bob.d2s in the listing, and it is recognised
        // from the name without its extension.
        EXPECT_TRUE(IsTempFileOf(seen[0], "Bob")) << seen[0];
        EXPECT_EQ(result.ok(), !refuse);
        // The reason given by the look comes back to the caller unchanged; a success carries an
        // empty one.
        EXPECT_EQ(result.reason, refuse ? "changed" : "");
        EXPECT_EQ(ReadBytes(path), refuse ? Pattern(3000) : Pattern(4000, 9));
        EXPECT_EQ(Listing(), std::vector<std::string>{"Bob.d2s"});
    }
}

// A load opens what it reads without waiting: a named pipe, a device or a folder is refused at
// once; the descriptors a shell hands over by name (/dev/fd/N) are read whatever they are.
TEST_F(Files, ReadingRefusesWhatIsNoRegularFileButReadsAHandedPipe) {
    PosixFileServices files;
    // Nobody opens this pipe for writing, so an ordinary blocking open for reading would hang the
    // test here.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_directory(dir_ / "folder");
    const struct {
        std::string path;
        const char* reason;
    } refused[] = {
        {Path("pipe"), "it is a pipe, not a regular file"},
        {"/dev/null", "it is a device, not a regular file"},
        {Path("folder"), "it is a folder, not a file"},
    };
    for (const auto& r : refused) {
        Bytes read;
        FileIdentity identity;
        EXPECT_EQ(files.ReadWholeFile(r.path, read).reason, r.reason) << r.path;
        EXPECT_EQ(files.ReadIdentifiedFile(r.path, read, identity).reason, r.reason) << r.path;
    }

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const Bytes content = Pattern(100);
    // A hundred bytes fit in the pipe's buffer, so this write does not wait for a reader. The
    // write end is closed before the read, which would otherwise never see the end of the data.
    ASSERT_EQ(::write(ends[1], content.data(), content.size()), ssize_t(content.size()));
    ::close(ends[1]);
    Bytes read;
    // The path names a descriptor of this process, so ends[0] must stay open until the read has
    // returned; the test closes it itself.
    const FileResult result = files.ReadWholeFile("/dev/fd/" + std::to_string(ends[0]), read);
    ::close(ends[0]);
    ASSERT_TRUE(result.ok()) << result.reason;
    EXPECT_EQ(read, content);
}

TEST(CopyChunks, AFileOfTwoChunksIsReadAs4096And4096And0) {
    const Bytes source = Pattern(8192);
    std::size_t at = 0;
    std::vector<long> reads;
    Bytes copy;
    // The first callback returns how many bytes it delivered, with 0 for the end, and the second
    // returns 0 for success. Traced for 8192 bytes: min(4096, 8192), min(4096, 4096), then
    // min(4096, 0), whose 0 ends the copy. A length that is an exact multiple of the chunk is
    // known to be finished only by that third read.
    const int error = CopyChunks(
        [&](std::uint8_t* buffer, std::size_t size) -> long {
            EXPECT_EQ(size, 4096u);
            const std::size_t n = std::min(size, source.size() - at);
            std::memcpy(buffer, source.data() + at, n);
            at += n;
            reads.push_back(long(n));
            return long(n);
        },
        [&](const std::uint8_t* buffer, std::size_t size) {
            copy.insert(copy.end(), buffer, buffer + size);
            return 0;
        });
    EXPECT_EQ(error, 0);
    EXPECT_EQ(reads, (std::vector<long>{4096, 4096, 0}));
    EXPECT_EQ(copy, source);
}

TEST_F(Files, CopyMakesANewFileByteForByteAndNeverOverwrites) {
    PosixFileServices files;
    // Covers no chunk, part of one, exactly one, exactly two, and two with a rest of 1808 bytes.
    for (const std::size_t size : {std::size_t(0), std::size_t(100), std::size_t(4096), std::size_t(8192),
                                   std::size_t(10000)}) {
        const std::string source = Path("src" + std::to_string(size));
        const std::string destination = Path("dst" + std::to_string(size));
        WriteBytes(source, Pattern(size));
        ASSERT_TRUE(files.CopyToNewFile(source, destination).ok()) << size;
        EXPECT_EQ(ReadBytes(destination), Pattern(size)) << size;
    }

    WriteBytes(Path("old"), Pattern(50, 4));
    // src100 is left over from the loop, so the source is readable and the existing destination is
    // the reason for the refusal.
    const FileResult refused = files.CopyToNewFile(Path("src100"), Path("old"));
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(ReadBytes(Path("old")), Pattern(50, 4)) << "an existing destination is never overwritten";

    // A source that cannot be opened must not leave an empty destination behind.
    EXPECT_EQ(files.CopyToNewFile(Path("missing"), Path("none")).cause, FileCause::NotFound);
    EXPECT_FALSE(fs::exists(dir_ / "none"));
}

TEST_F(Files, AFailedCopyRemovesItsPartialDestination) {
    WriteBytes(Path("src"), Pattern(10000));
    const struct {
        FileStep step;
        // How many passes of the step succeed before it fails. The 10000 bytes go as 4096, 4096
        // and 1808, so a skip of 2 on Write lets two chunks through and fails the last.
        int skip;
        int error;
        FileCause cause;
    } cases[] = {
        {FileStep::Read, 1, EIO, FileCause::HardwareIO},     // after one chunk is written
        {FileStep::Write, 2, ENOSPC, FileCause::DiskFull},   // the third chunk
        {FileStep::Flush, 0, ENOSPC, FileCause::DiskFull},
        {FileStep::Close, 0, EIO, FileCause::HardwareIO},
        {FileStep::OpenWrite, 0, EROFS, FileCause::AccessDenied},
    };
    for (const auto& c : cases) {
        FailingFileServices files(c.step, c.error, {}, c.skip);
        EXPECT_EQ(files.CopyToNewFile(Path("src"), Path("dst")).cause, c.cause) << int(c.step);
        EXPECT_EQ(files.failures(), 1) << int(c.step);
        // Holds for failures after all bytes are written too: at Flush or Close the destination is
        // full length but still has to go.
        EXPECT_FALSE(fs::exists(dir_ / "dst")) << int(c.step);
    }
}

TEST_F(Files, TheListingHoldsEverythingOfThatNameAndLinksResolveToTheirLastTarget) {
    PosixFileServices files;
    WriteBytes(Path("plain"), {1});
    WriteBytes(Path("readonly"), {1});
    ::chmod(Path("readonly").c_str(), 0444);
    fs::create_directory(dir_ / "folder");
    fs::create_symlink("nowhere", dir_ / "dangling");
    fs::create_symlink("dangling", dir_ / "chain");
    fs::create_symlink(dir_ / "folder" / "x", dir_ / "absolute");
    std::vector<std::string> names;
    ASSERT_TRUE(files.ListFolder(dir_.string(), names).ok());
    // Sorted here so that the comparison does not depend on the order ListFolder gives; FindFiles,
    // tested below, has to sort by itself.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"absolute", "chain", "dangling", "folder", "plain", "readonly"}));
    EXPECT_EQ(files.ListFolder(Path("missing"), names).cause, FileCause::NotFound);

    // A dangling link (even through another link) resolves to the file it names, not to itself.
    EXPECT_EQ(files.ResolveLinks(Path("chain")), Path("nowhere"));
    // An absolute target is taken as it stands, even though x does not exist; a path that is no
    // link, present or missing, comes back unchanged.
    EXPECT_EQ(files.ResolveLinks(Path("absolute")), (dir_ / "folder" / "x").string());
    EXPECT_EQ(files.ResolveLinks(Path("plain")), Path("plain"));
    EXPECT_EQ(files.ResolveLinks(Path("missing")), Path("missing"));

    // A new name passes only in a folder that exists.
    EXPECT_TRUE(files.CheckWritable(Path("new")).ok());
    // A missing parent folder and a parent that is a regular file give different causes, so a
    // caller can tell them apart.
    EXPECT_EQ(files.CheckWritable(Path("no-folder/new")).cause, FileCause::NotFound);
    EXPECT_EQ(files.CheckWritable(Path("plain/new")).cause, FileCause::BadPath);
}

TEST(Wildcard, StarAndQuestionMarkOnly) {
    // The star also fits an empty run, so "Old.ma" matches "Old.ma*", while the question mark
    // needs exactly one character. Case counts, the whole name must fit, and brackets are plain
    // characters: a shell-style matcher would read "[1]" as a set and fail both bracket cases.
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"Old.ma0", "Old.ma*", true},   {"Old.map", "Old.ma*", true},   {"Old.ma", "Old.ma*", true},
        {"Old.key", "Old.ma*", false},  {"old.ma0", "Old.ma*", false},  {"Old.ma0.bak", "Old.ma*", true},
        {"Bob.d2s.bak0001", "*.d2s.bak*", true}, {"Bob.d2s", "*.d2s.bak*", false},
        {"a[1].ma0", "a[1].ma*", true}, {"a1.ma0", "a[1].ma*", false},   {"abc", "a?c", true},
        {"ac", "a?c", false},           {"", "*", true},                 {"x", "", false},
        {"aXbXc", "a*b*c", true},       {"aXbX", "a*b*c", false},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST_F(Files, FindingListsMatchingFilesSortedByName) {
    PosixFileServices files;
    // Written out of order to show the sorting. "Older.ma0" fails the pattern at its fourth
    // character, where a dot is wanted.
    for (const char* name : {"Old.ma3", "Old.ma0", "Old.map", "Old.ma1", "Old.key", "Old.d2s", "Older.ma0"})
        WriteBytes(Path(name), {1});
    fs::create_directory(dir_ / "Old.maps");  // a folder is not a file
    // The old entry must vanish: the list is replaced, not extended.
    std::vector<std::string> names = {"stale"};
    ASSERT_TRUE(files.FindFiles(dir_.string(), "Old.ma*", names).ok());
    EXPECT_EQ(names, (std::vector<std::string>{"Old.ma0", "Old.ma1", "Old.ma3", "Old.map"}));

    // No match is a success with an empty list; only a folder that cannot be listed is a failure.
    ASSERT_TRUE(files.FindFiles(dir_.string(), "Nobody.ma*", names).ok());
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(files.FindFiles(Path("missing"), "*", names).cause, FileCause::NotFound);
}

TEST_F(Files, DeleteAndTheCurrentFolder) {
    PosixFileServices files;
    WriteBytes(Path("gone"), {1});
    EXPECT_TRUE(files.DeleteFile(Path("gone")).ok());
    EXPECT_FALSE(fs::exists(dir_ / "gone"));
    EXPECT_EQ(files.DeleteFile(Path("gone")).cause, FileCause::NotFound);

    // The current folder belongs to the whole process, so it is put back at the end; later tests
    // would otherwise run from inside this temporary folder.
    const fs::path before = fs::current_path();
    ASSERT_TRUE(files.SetCurrentFolder(dir_.string()).ok());
    // The system reports the current folder with its links resolved, so dir_ is resolved too
    // before comparing.
    EXPECT_EQ(fs::current_path(), fs::canonical(dir_));
    EXPECT_EQ(files.SetCurrentFolder(Path("missing")).cause, FileCause::NotFound);
    fs::current_path(before);
}

TEST_F(Files, AReadOnlyFolderRefusesWritesAndKeepsItsFiles) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    PosixFileServices files;
    WriteBytes(Path("Bob.d2s"), Pattern(100));
    // Read and search permission still let files be listed and opened, but no name can be added,
    // renamed or removed, and both calls below need a new name.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(files.WriteFileAtomic(Path("Bob.d2s"), Pattern(10, 2)).cause, FileCause::AccessDenied);
    EXPECT_EQ(files.CopyToNewFile(Path("Bob.d2s"), Path("Bob.d2s.bak0000")).cause, FileCause::AccessDenied);
    // Given back before the checks, and so that the folder can be emptied afterwards.
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(Path("Bob.d2s")), Pattern(100));
    EXPECT_EQ(Listing(), std::vector<std::string>{"Bob.d2s"});

    // A read-only file in a writable folder is not replaced behind its back either.
    fs::permissions(Path("Bob.d2s"), fs::perms::owner_read);
    // POSIX lets a rename replace a read-only file as long as the folder is writable, so the
    // refusal has to come from the service looking at the file's own permission.
    EXPECT_EQ(files.WriteFileAtomic(Path("Bob.d2s"), Pattern(10, 2)).cause, FileCause::AccessDenied);
    EXPECT_EQ(ReadBytes(Path("Bob.d2s")), Pattern(100));
    EXPECT_EQ(Listing(), std::vector<std::string>{"Bob.d2s"});
}

}  // namespace
}  // namespace kestrune::platformtest
