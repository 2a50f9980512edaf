// kestrune-cli's set and restore on real files: backups, renaming and refused names.
#include <gtest/gtest.h>

#include <set>

#include "tests/saving/SavingTestSupport.h"
#include "tests/support/RunCli.h"

namespace kestrune::savingtest {
namespace {

using RunResult = testfiles::CliRun;

using CliSaving = CliSaveFolderTest;

// Each save keeps what the file held just before it: .bak0000 the original, .bak0001 the first
// rebuild. The number goes up, so the older backup is not written over.
TEST_F(CliSaving, SetMakesNumberedBackupsAndRebuildsTheFile) {
    const fs::path bob = WriteCharacter("Bob");
    const Bytes original = ReadBytes(bob);
    RunResult run = Run({"set", "Bob.d2s", "--level", "10"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(bob.string() + ".bak0000"), original);
    const Bytes rebuilt = ReadBytes(bob);
    // The level is the byte at offset 36, so --level 10 reads back here as 10.
    EXPECT_EQ(rebuilt.at(36), 10);
    EXPECT_NE(run.out.find("Created backup of save game to " + bob.string() + ".bak0000."), std::string::npos)
        << run.out;

    // The full path must work as the bare name did. The level is already 10, yet this save still
    // makes its backup.
    run = Run({"set", bob.string(), "--level", "10"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(bob.string() + ".bak0001"), rebuilt);
    EXPECT_EQ(ReadBytes(bob.string() + ".bak0000"), original);
}

// Eight saves of one character started together, a few rounds: each that says it saved left
// its file in place or in the backup that the next save made of it, so none is lost; the
// others say that the file changed meanwhile and write nothing.
TEST_F(CliSaving, SavesStartedTogetherNeverLoseOne) {
    // at() throws on a file shorter than 37 bytes, so a cut-off file fails the test instead of
    // being read past its end.
    const auto levelOf = [](const fs::path& file) { return int(ReadBytes(file).at(36)); };
    // No two saves share a level, so one byte tells which of them wrote a file.
    const std::vector<int> levels = {11, 12, 13, 14, 15, 16, 17, 18};
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Backups left from an earlier round would be counted as this round's.
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
        const fs::path bob = WriteCharacter("Bob");
        const int original = levelOf(bob);
        std::string command = "cd " + testfiles::ShellQuote(dir_.string()) + " && for i in";
        for (const int level : levels) command += " " + std::to_string(level);
        const std::string status = testfiles::ShellQuote((root_ / "status").string());
        // The & puts each save in the background, so all eight overlap, and wait keeps the shell
        // until the last has written its exit status. $i stands outside the quoted path so that
        // the shell expands it: level 11 leaves status11 and status11.err.
        command += "; do { " + testfiles::ShellQuote(KESTRUNE_CLI_PATH) + " set Bob.d2s --level $i >/dev/null 2>" + status +
                   "$i.err; echo $? >" + status + "$i; } & done; wait";
        // The shell gets 60 seconds, so saves that block each other cannot hang the test. What
        // each save did is read from its status file, not from this call.
        testfiles::RunProgram("timeout 60 sh -c " + testfiles::ShellQuote(command), root_);

        std::multiset<int> saved, backedUp;
        for (const int level : levels) {
            const std::string base = (root_ / "status").string() + std::to_string(level);
            const std::string code = testfiles::ReadText(base);
            // echo ends the status with a newline. A save that did not succeed must have exited
            // with 1 and given the changed-on-disk message; any other failure fails the test.
            if (code == "0\n") {
                saved.insert(level);
            } else {
                EXPECT_EQ(code, "1\n") << level;
                EXPECT_NE(testfiles::ReadText(base + ".err").find("has changed on disk since it was read"),
                          std::string::npos)
                    << testfiles::ReadText(base + ".err");
            }
        }
        for (const std::string& name : Listing()) {
            // Besides backups, only the character file, its key and its map files may remain, so a
            // temporary file left behind is caught.
            if (name.starts_with("Bob.d2s.bak")) backedUp.insert(levelOf(Path(name)));
            else EXPECT_TRUE(name == "Bob.d2s" || name == "Bob.key" || name.starts_with("Bob.ma")) << name;
        }
        ASSERT_FALSE(saved.empty());
        const int final = levelOf(bob);
        ASSERT_TRUE(saved.contains(final)) << final;
        // If 13, 11 and 17 saved in that order, the file holds 17 and the backups hold the
        // original, 13 and 11: the saved levels without the final one, plus the original. A save
        // that was overwritten without a backup would be missing from backedUp. The check above
        // that saved contains final also makes this find() valid to erase.
        std::multiset<int> chain = saved;
        chain.erase(chain.find(final));
        chain.insert(original);
        EXPECT_EQ(backedUp, chain) << "every save but the last was backed up by the save after it";
    }
}

TEST_F(CliSaving, ANewNameCopiesTheCharactersFiles) {
    const fs::path old = WriteCharacter("Old");
    const auto before = Snapshot(root_);
    const RunResult run = Run({"set", "Old.d2s", "--name", "New"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* ext : {".key", ".ma0", ".ma1"})
        EXPECT_EQ(ReadBytes(Path(std::string("New") + ext)), ReadBytes(Path(std::string("Old") + ext))) << ext;
    const Bytes created = ReadBytes(Path("New.d2s"));
    ASSERT_GT(created.size(), 12u);
    // The name starts at offset 8. The explicit length 4 keeps the closing zero byte in the
    // comparison, which a plain literal would drop.
    EXPECT_EQ(std::string(created.begin() + 8, created.begin() + 12), std::string("New\0", 4));
    ExpectFilesAsBefore(root_, before);
    EXPECT_NE(run.out.find("Created save game character New from Old."), std::string::npos) << run.out;
}

TEST_F(CliSaving, NamesThatLeaveTheFolderAreRefused) {
    WriteCharacter("Old");
    // The snapshot is of root_ and not just dir_, so a file made outside the save folder but under
    // root_ would show as well.
    const auto before = Snapshot(root_);
    for (const char* name : {"../Evil", "a/b"}) {
        const RunResult run = Run({"set", "Old.d2s", "--name", name});
        EXPECT_EQ(run.status, 2) << name;  // a refused edit
        EXPECT_FALSE(run.err.empty()) << name;
        EXPECT_EQ(Snapshot(root_), before) << name;
    }
}

// The first set backs up the original as .bak0000, the second backs up the level 10 file as
// .bak0001. Restoring .bak0001 therefore brings level 10 back, and the level 20 file it replaces
// becomes .bak0002.
TEST_F(CliSaving, RestorePutsTheBackupBack) {
    const fs::path bob = WriteCharacter("Bob");
    ASSERT_EQ(Run({"set", "Bob.d2s", "--level", "10"}).status, 0);
    ASSERT_EQ(Run({"set", "Bob.d2s", "--level", "20"}).status, 0);
    const Bytes second = ReadBytes(bob.string() + ".bak0001");
    // If the two were equal, a restore that did nothing would pass.
    ASSERT_NE(ReadBytes(bob), second);

    const RunResult run = Run({"restore", "Bob.d2s.bak0001"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(bob), second);
    EXPECT_EQ(run.out, "Restored character file Bob from Bob.d2s.bak0001.\nThe file it replaced was backed up to " +
                           bob.string() + ".bak0002.\n");
    // A restore copies the backup and does not use it up.
    EXPECT_TRUE(fs::exists(bob.string() + ".bak0001"));
}

TEST_F(CliSaving, RestoreOfAnotherCharactersBackupNeedsForce) {
    const fs::path amazonia = WriteCharacter("Amazonia");
    // A valid character file under another character's backup name: the name stored inside and the
    // one in the file name disagree, which is what restore has to notice.
    fs::copy_file(WriteCharacter("Merlina"), amazonia.string() + ".bak0005");
    const auto before = Snapshot(root_);
    const RunResult refused = Run({"restore", "Amazonia.d2s.bak0005"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("holds the character Merlina, not Amazonia.  Give --force"), std::string::npos)
        << refused.err;
    EXPECT_EQ(Snapshot(root_), before);
    const RunResult forced = Run({"restore", "--force", "Amazonia.d2s.bak0005"});
    ASSERT_EQ(forced.status, 0) << forced.err;
    // --force puts the bytes in place as they are; the name inside stays Merlina.
    EXPECT_EQ(ReadBytes(amazonia), ReadBytes(Path("Merlina.d2s")));
}

// Wrong arguments end with 2, while a well-formed call that cannot be carried out ends with 1.
TEST_F(CliSaving, RestoreUsage) {
    const RunResult help = Run({"restore", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: kestrune-cli restore [--force] BACKUP"), std::string::npos);
    EXPECT_EQ(Run({"restore"}).status, 2);
    EXPECT_EQ(Run({"restore", "a", "b"}).status, 2);
    EXPECT_EQ(Run({"restore", "--bogus", "a"}).status, 2);
    const RunResult missing = Run({"restore", "Nobody.d2s.bak0000"});
    EXPECT_EQ(missing.status, 1);
    // The window's lines on one, each a sentence of its own.
    EXPECT_EQ(missing.err, "kestrune-cli: Can't read file " + Path("Nobody.d2s.bak0000").string() +
                               "! Exception error = 0x2 (No such file or directory). Nothing was written: the "
                               "character file was not changed.\n");
    EXPECT_TRUE(Listing().empty());
    // This backup can be read but is no character, so it gets another message than the missing
    // one.
    WriteBytes(Path("Nobody.d2s.bak0001"), {1, 2, 3});
    const RunResult unloadable = Run({"restore", "Nobody.d2s.bak0001"});
    EXPECT_EQ(unloadable.status, 1);
    // Position 0 means that the message starts with this text. The reason that follows it is left
    // open.
    EXPECT_EQ(unloadable.err.find("kestrune-cli: Backup file Nobody.d2s.bak0001 cannot be restored: "), 0u)
        << unloadable.err;
    EXPECT_TRUE(unloadable.err.ends_with(". Nothing was written: the character file was not changed.\n"))
        << unloadable.err;
}

}  // namespace
}  // namespace kestrune::savingtest
