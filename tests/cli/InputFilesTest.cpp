// What the commands read: a regular file, standard input ("-") or a descriptor the shell hands
// over (<(...)); a named pipe, a device or a folder is refused at once, never waited on.
#include <sys/stat.h>

#include "CliRunner.h"

namespace kestrune::clitest {
namespace {

using testfiles::RunProgram;
using testfiles::ShellQuote;

class CliInputs : public CliTest {
protected:
    // A command line run by bash in the test's folder (for <(...)). `timeout` bounds a command
    // that would wait: it then ends with 124 and the checks below fail instead of hanging.
    RunResult Bash(const std::string& line) const {
        const std::string script = "cd " + ShellQuote(dir_.string()) + " && " + line;
        return RunProgram("timeout 30 bash -c " + ShellQuote(script), dir_);
    }
    std::string Cli() const { return ShellQuote(KESTRUNE_CLI_PATH); }

    sample::SampleCharacter Bob() const {
        sample::SampleCharacter c;
        c.name = "Bob";
        return c;
    }
};

TEST_F(CliInputs, APipeADeviceOrAFolderIsRefusedAtOnce) {
    Write(Bob());
    ASSERT_EQ(::mkfifo(Path("pipe.d2s").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(Path("Bob.d2s.bak0000").c_str(), 0600), 0);
    fs::create_directory(Path("folder.d2s"));
    const struct {
        const char* what;
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"show a pipe", "show pipe.d2s", 1, "pipe.d2s: it is a pipe, not a regular file"},
        {"show --json a pipe", "show --json pipe.d2s", 1, "it is a pipe, not a regular file"},
        {"set a pipe", "set pipe.d2s --level 2", 1, "it is a pipe, not a regular file"},
        {"set --dry-run a pipe", "set pipe.d2s --level 2 --dry-run", 1, "it is a pipe, not a regular file"},
        {"diff against a pipe", "diff Bob.d2s pipe.d2s", 2, "it is a pipe, not a regular file"},
        {"restore a pipe", "restore Bob.d2s.bak0000", 1, "it is a pipe, not a regular file"},
        {"show a device", "show /dev/zero", 1, "it is a device, not a regular file"},
        {"show a folder", "show folder.d2s", 1, "it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult run = Bash(Cli() + " " + c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(Listing(), (std::vector<std::string>{"Bob.d2s", "Bob.d2s.bak0000", "folder.d2s", "pipe.d2s"}));
    }
}

TEST_F(CliInputs, BackupsPassOverWhatIsNoRegularFileAndSaySo) {
    const fs::path bob = Write(Bob());
    fs::copy_file(bob, Path("Bob.d2s.bak0000"));
    ASSERT_EQ(::mkfifo(Path("Bob.d2s.bak0001").c_str(), 0600), 0);
    const RunResult run = Bash(Cli() + " backups Bob.d2s");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Bob.d2s.bak0001: does not load: it is a pipe, not a regular file\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("  Bob.d2s.bak0000\n"), std::string::npos) << run.out;
}

TEST_F(CliInputs, StandardInputAndTheShellsPipesAreRead) {
    const fs::path bob = Write(Bob());
    const std::string expected = Run({"show", "--json", bob.string()}).out;
    ASSERT_FALSE(expected.empty());
    for (const std::string line : {Cli() + " show --json - < Bob.d2s", "cat Bob.d2s | " + Cli() + " show --json -",
                                   Cli() + " show --json <(cat Bob.d2s)",
                                   Cli() + " show --json /dev/stdin < Bob.d2s"}) {
        SCOPED_TRACE(line);
        const RunResult run = Bash(line);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, expected);
    }
    // A named pipe that standard input comes from is read as standard input.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    const RunResult fromFifo = Bash("{ cat Bob.d2s > pipe & } && " + Cli() + " show --json - < pipe");
    EXPECT_EQ(fromFifo.status, 0) << fromFifo.err;
    EXPECT_EQ(fromFifo.out, expected);

    EXPECT_EQ(Bash(Cli() + " diff <(cat Bob.d2s) Bob.d2s").status, 0);
    const RunResult set = Bash(Cli() + " set <(cat Bob.d2s) --level 7 --out seven.d2s");
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(JsonNumber(Run({"show", "--json", Path("seven.d2s").string()}).out, "level"), 7);
}

}  // namespace
}  // namespace kestrune::clitest
