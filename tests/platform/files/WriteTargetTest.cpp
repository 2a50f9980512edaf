// The write side of the file services: copies that get their name only when complete, one
// pattern of temporary files and their cleanup, write targets, modes and owners.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <utime.h>

#include "platform/files/PosixFileServices.h"
#include "saving/TempFileNames.h"
#include "tests/support/TempFolder.h"

namespace kestrune::platformtest {
namespace {

using WriteTargets = TempFolderTest;

// Dies (as a kill would) at the `at`-th step of the file services, counting from 0.
class DyingFileServices : public PosixFileServices {
public:
    explicit DyingFileServices(int at) : m_at(at) {}

protected:
    int BeforeStep(FileStep, const std::string&) override {
        // `_exit` ends the process at once, without destructors or exit handlers, so no cleanup
        // code can remove a half-written file. The status 9 tells the parent that the step was
        // reached.
        if (m_count++ == m_at) ::_exit(9);
        // Zero lets the step go ahead; another value would fail it with that errno.
        return 0;
    }

private:
    int m_at;
    int m_count = 0;
};

// Runs `work` in a child process that dies at step `at`; true when it died there.
template <class Work>
bool DiesAtStep(int at, Work work) {
    // The child works on the same folder on disk but on its own copy of memory, so the parent sees
    // its effects through files and the exit status alone. It must leave through `_exit`:
    // returning would run the rest of the test, and `TearDown`, a second time.
    const pid_t child = ::fork();
    if (child == 0) {
        DyingFileServices files(at);
        work(files);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 9;
}

mode_t ModeOf(const std::string& path) {
    struct stat info;
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // Keeps the permission bits with set-user, set-group and sticky, and drops the file type, so
    // the result compares directly with values such as 0640.
    return info.st_mode & 07777;
}

TEST(TempFileNames, OnePatternNamedAfterTheTargetAndItsCharacter) {
    EXPECT_EQ(TempFileTemplate("Bob.d2s"), ".Bob.d2s.kestrune-XXXXXX");
    // 255 is the longest file name Linux file systems commonly take, so a long target name has to
    // be shortened to leave room for the added parts.
    EXPECT_EQ(TempFileTemplate(std::string(300, 'a')).size(), 255u);
    const struct {
        const char* entry;
        bool bobs;
    } cases[] = {
        {".Bob.d2s.kestrune-a1B2c3", true},     {".Bob.d2s.bak0003.kestrune-Zz09xy", true},
        {".Bob.ma0.kestrune-abcdef", true},     {".Bob.d2s.kestrune-abcde", false},
        {".Bob.d2s.kestrune-abc-ef", false},    {"Bob.d2s.kestrune-abcdef", false},
        {".Bobby.d2s.kestrune-abcdef", false},  {".Bob.d2s", false},
        {".kestrune-abcdef", false},            {".Bob.d2s.kestrune-abcdef.x", false},
    };
    // A match needs the leading dot, the character's name followed by a dot, and exactly six
    // letters or digits at the end. `Bobby` therefore isn't taken for `Bob`, and five characters
    // or a hyphen in the suffix rule an entry out.
    for (const auto& c : cases) EXPECT_EQ(IsTempFileOf(c.entry, "Bob"), c.bobs) << c.entry;
}

TEST_F(WriteTargets, AKilledCopyNeverLeavesAFileUnderTheDestinationsName) {
    WriteBytes(Path("Bob.d2s"), Pattern(10000));  // three reads of 4096 bytes and the last one
    int step = 0;
    // Each round kills the copy one step later than the last. The first child that survives has
    // run every step, so the loop ends with a finished copy on disk and `step` holding the number
    // of steps.
    for (;; ++step) {
        const bool died = DiesAtStep(step, [&](FileServices& files) {
            files.CopyToNewFile(Path("Bob.d2s"), Path("Bob.d2s.bak0000"));
        });
        if (!died) break;
        EXPECT_FALSE(fs::exists(dir_ / "Bob.d2s.bak0000")) << "killed at step " << step;
        EXPECT_EQ(ReadBytes(Path("Bob.d2s")), Pattern(10000));
        for (const std::string& name : Listing())
            EXPECT_TRUE(name == "Bob.d2s" || IsTempFileOf(name, "Bob")) << name;
        // Clears what the killed child left, so that the next round starts with the source alone
        // and its leftovers are judged by themselves.
        for (const std::string& name : Listing())
            if (name != "Bob.d2s") fs::remove(dir_ / name);
    }
    EXPECT_GE(step, 8);  // open, four reads and writes, flush, close, naming
    EXPECT_EQ(ReadBytes(Path("Bob.d2s.bak0000")), Pattern(10000));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Bob.d2s", "Bob.d2s.bak0000"}));
}

TEST_F(WriteTargets, LeftoversOlderThanAMinuteAreRemovedAndNothingElse) {
    const char* const kept[] = {"Bob.d2s", ".Bob.d2s.kestrune-fresh1", ".Other.d2s.kestrune-old111",
                                ".Bob.d2s.kestrune-toolong1"};
    const char* const removed[] = {".Bob.d2s.kestrune-old111", ".Bob.d2s.bak0002.kestrune-old222"};
    for (const char* name : kept) WriteBytes(Path(name), {1});
    for (const char* name : removed) WriteBytes(Path(name), {1});
    // The name fits the pattern, as `folder` has six letters, and it is made old below; it has to
    // survive because it is a directory.
    fs::create_directory(dir_ / ".Bob.d2s.kestrune-folder");
    // Twice the age limit, well clear of the boundary, so a slow test run can't tip the result.
    const std::time_t old = std::time(nullptr) - 2 * kLeftoverAgeSeconds;
    const utimbuf times{old, old};
    // Times are set after the files are written, since writing would renew them.
    // `.Bob.d2s.kestrune-fresh1` is left out on purpose: its name fits and its age alone keeps it,
    // as a write still under way may own such a file.
    for (const char* name : {".Other.d2s.kestrune-old111", ".Bob.d2s.kestrune-old111",
                             ".Bob.d2s.bak0002.kestrune-old222", ".Bob.d2s.kestrune-folder"})
        ::utime(Path(name).c_str(), &times);

    PosixFileServices files;
    files.RemoveLeftoverTempFiles(dir_.string(), "Bob");
    for (const char* name : kept) EXPECT_TRUE(fs::exists(dir_ / name)) << name;
    for (const char* name : removed) EXPECT_FALSE(fs::exists(dir_ / name)) << name;
    EXPECT_TRUE(fs::is_directory(dir_ / ".Bob.d2s.kestrune-folder"));
}

TEST_F(WriteTargets, TargetsThatAreNoRegularFileAreRefusedAndLeftAlone) {
    PosixFileServices files;
    fs::create_directory(dir_ / "folder");
    // Opening a pipe normally waits for its other end, so a service that opened the target before
    // looking at its type could hang here.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    // The link itself is harmless; its target is what gets judged, so the type must be checked
    // after following it.
    fs::create_symlink("/dev/null", dir_ / "device");
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"folder", "it is a folder, not a file"},
        {"pipe", "it is a pipe, not a regular file"},
        {"device", "it is a device, not a regular file"},
    };
    for (const auto& c : cases) {
        // The check made beforehand and the write itself must give the same cause and reason, so
        // what a caller learns early agrees with what a write would report.
        for (const FileResult& result : {files.CheckWritable(Path(c.name)), files.WriteFileAtomic(Path(c.name), Pattern(10))}) {
            EXPECT_EQ(result.cause, FileCause::AccessDenied) << c.name;
            EXPECT_EQ(result.reason, c.reason) << c.name;
        }
        EXPECT_EQ(files.CopyToNewFile(Path(c.name), Path("copy")).reason, c.reason) << c.name;
    }
    EXPECT_TRUE(fs::is_symlink(dir_ / "device"));
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"device", "folder", "pipe"}));
    EXPECT_TRUE(files.CheckWritable(Path("new")).ok());
}

TEST_F(WriteTargets, ALinkIsFollowedAndTheTemporaryFileLiesBesideItsTarget) {
    fs::create_directory(dir_ / "real");
    WriteBytes(Path("real/Bob.d2s"), Pattern(10));
    fs::create_symlink(dir_ / "real" / "Bob.d2s", dir_ / "link.d2s");
    // A write that stops after its temporary file is made shows where that file lies.
    class StopsAtRename : public PosixFileServices {
    protected:
        // The temporary file is complete but not yet renamed at this step, the last moment it can
        // be seen. Returning EIO then fails the write. `m_folder` must be set before the write
        // starts, as it is the folder searched.
        int BeforeStep(FileStep step, const std::string&) override {
            if (step != FileStep::Rename) return 0;
            for (const auto& entry : fs::directory_iterator(fs::path(m_folder)))
                if (IsTempFileOf(entry.path().filename().string(), "Bob")) m_seenBesideTarget = true;
            return EIO;
        }

    public:
        std::string m_folder;
        bool m_seenBesideTarget = false;
    } stopping;
    stopping.m_folder = Path("real");
    EXPECT_FALSE(stopping.WriteFileAtomic(Path("link.d2s"), Pattern(20, 2)).ok());
    // A rename works only within one file system, and a link may lead to another one, so the
    // temporary file has to lie in the target's folder and not in the link's.
    EXPECT_TRUE(stopping.m_seenBesideTarget);

    PosixFileServices files;
    ASSERT_TRUE(files.WriteFileAtomic(Path("link.d2s"), Pattern(20, 2)).ok());
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.d2s"));
    EXPECT_EQ(ReadBytes(Path("real/Bob.d2s")), Pattern(20, 2));
    // Also shows that the write stopped above removed its temporary file.
    EXPECT_EQ(testfiles::Listing(dir_ / "real"), std::vector<std::string>{"Bob.d2s"});
    EXPECT_TRUE(files.SameFile(Path("link.d2s"), Path("real/Bob.d2s")));
    EXPECT_FALSE(files.SameFile(Path("link.d2s"), Path("missing")));
}

TEST_F(WriteTargets, ACopyTakesTheModeOfItsSourceAndAWriteKeepsTheModeItReplaces) {
    PosixFileServices files;
    WriteBytes(Path("Bob.d2s"), Pattern(10));
    ::chmod(Path("Bob.d2s").c_str(), 0600);
    ASSERT_TRUE(files.CopyToNewFile(Path("Bob.d2s"), Path("Bob.d2s.bak0000")).ok());
    EXPECT_EQ(ModeOf(Path("Bob.d2s.bak0000")), 0600u);
    ::chmod(Path("Bob.d2s").c_str(), 0640);
    // The mode changed from 0600 to 0640 after the copy, so the write must take it from the file
    // as it is now.
    ASSERT_TRUE(files.WriteFileAtomic(Path("Bob.d2s"), Pattern(10, 3)).ok());
    EXPECT_EQ(ModeOf(Path("Bob.d2s")), 0640u);
}

TEST_F(WriteTargets, AsRootTheOwnerAndGroupAreKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    PosixFileServices files;
    WriteBytes(Path("Bob.d2s"), Pattern(10));
    // User and group get different numbers, so mixing them up would show. Files newly made by root
    // belong to root, so both the write and the copy must hand theirs over explicitly.
    ASSERT_EQ(::chown(Path("Bob.d2s").c_str(), 4321, 4322), 0);
    ASSERT_TRUE(files.WriteFileAtomic(Path("Bob.d2s"), Pattern(10, 3)).ok());
    ASSERT_TRUE(files.CopyToNewFile(Path("Bob.d2s"), Path("Bob.d2s.bak0000")).ok());
    for (const char* name : {"Bob.d2s", "Bob.d2s.bak0000"}) {
        struct stat info;
        ASSERT_EQ(::stat(Path(name).c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 4321u) << name;
        EXPECT_EQ(info.st_gid, 4322u) << name;
    }
}

}  // namespace
}  // namespace kestrune::platformtest
