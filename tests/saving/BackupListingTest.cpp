// The backups of a character, newest first, with what each holds and how far it lies from the
// character file; and the save's change list against the file on disk.
#include <gtest/gtest.h>

#include "platform/files/PosixFileServices.h"
#include "saving/BackupListing.h"
#include "saving/SaveRoad.h"
#include "tests/saving/SavingTestSupport.h"
#include "tests/support/FailingFileServices.h"

namespace kestrune::savingtest {
namespace {

// Change lists are compared as their display lines, in order, which also makes a failed comparison
// readable.
std::vector<std::string> Lines(const std::vector<Change>& changes) {
    std::vector<std::string> lines;
    for (const Change& change : changes) lines.push_back(ChangeLine(change));
    return lines;
}

TEST(BackupNumber, OnlyTheCharacterFileNameBakAndFourOrMoreDigits) {
    // An empty number means the name is not a backup of this character. Four digits are the least,
    // more are allowed, and a number too large for 64 bits becomes UINT64_MAX instead of wrapping
    // or being refused. Letter case counts.
    struct Case { const char* name; std::optional<std::uint64_t> number; };
    const Case cases[] = {
        {"Bob.d2s.bak0000", 0},          {"Bob.d2s.bak0042", 42},
        {"Bob.d2s.bak10000", 10000},     {"Bob.d2s.bak99999999999999999999999", UINT64_MAX},
        {"Bob.d2s.bak123", std::nullopt},  {"Bob.d2s.bak12a4", std::nullopt},
        {"Bob.d2s.bak", std::nullopt},     {"Bob.d2s", std::nullopt},
        {"Bobby.d2s.bak0000", std::nullopt}, {"bob.d2s.bak0000", std::nullopt},
        {"Bob.d2s.BAK0000", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(BackupNumber("Bob.d2s", c.name), c.number) << c.name;
}

class BackupListingTest : public SaveFolderTest {
protected:
    void SetUp() override {
        // The base class prepares the folder, so it has to run before Bob's file is written.
        SaveFolderTest::SetUp();
        bob_ = WriteCharacter("Bob");
    }
    // A backup of Bob at `level`, made at `time`.
    void Backup(const std::string& suffix, std::uint8_t level, std::int64_t time) {
        // Starts from the same sample character each time, so the level is what sets a backup
        // apart.
        sample::SampleCharacter c = Character("Bob");
        c.level = level;
        const fs::path path = bob_.string() + suffix;
        WriteBytes(path, sample::BuildCharacterFile(c));
        // Set after writing, since writing the file would replace the time with the present one.
        testfiles::SetModifiedTime(path, time);
    }
    std::vector<std::string> Names(const BackupListing& listing) const {
        std::vector<std::string> names;
        for (const BackupEntry& b : listing.backups) names.push_back(b.fileName);
        return names;
    }

    // Works on real files in the test's folder; the test of a failing search brings its own
    // services instead.
    PosixFileServices files_;
    fs::path bob_;
};

TEST_F(BackupListingTest, NewestFirstWhateverTheNumbersAndOnlyTheCharactersBackups) {
    // .bak0000 was deleted and its number taken again by the newest save.
    Backup(".bak0000", 9, 1700000300);
    // The time decides before the number: .bak0000 has the latest time and so comes first despite
    // the lowest number.
    Backup(".bak0001", 5, 1700000100);
    Backup(".bak0002", 7, 1700000200);
    Backup(".bak10000", 8, 1700000200);  // the same second: the higher number first
    // Too few digits, no digits, another character, and another file of Bob's. Their bytes are no
    // character, so one let through by name would turn up as an extra entry in the list below.
    for (const char* other : {"Bob.d2s.bak12", "Bob.d2s.bakup", "Bobby.d2s.bak0000", "Bob.key.bak0000"})
        WriteBytes(Path(other), {1, 2, 3});

    const BackupListing listing = ListBackups(files_, bob_.string());
    ASSERT_TRUE(listing.search.ok());
    EXPECT_TRUE(listing.characterProblem.empty());
    EXPECT_EQ(Names(listing), (std::vector<std::string>{"Bob.d2s.bak0000", "Bob.d2s.bak10000", "Bob.d2s.bak0002",
                                                        "Bob.d2s.bak0001"}));
    const CharacterState current = Load(bob_);
    const BackupEntry& newest = listing.backups.front();
    EXPECT_EQ(newest.path, bob_.string() + ".bak0000");
    EXPECT_EQ(newest.number, 0u);
    EXPECT_EQ(newest.facts.modifiedSeconds, 1700000300);
    EXPECT_EQ(newest.facts.size, fs::file_size(newest.path));
    ASSERT_TRUE(newest.holds);
    EXPECT_EQ(newest.holds->name, "Bob");
    EXPECT_EQ(newest.holds->level, 9);
    EXPECT_EQ(newest.holds->experience, current.m_experience);  // the generator keeps it
    // Counted, not listed: the listing makes no texts.
    EXPECT_FALSE(newest.changes);
    // Fatal, as the optional is dereferenced next.
    ASSERT_TRUE(newest.changeCount);
    // The direction is from the current character to the backup, which is what restoring would
    // change.
    EXPECT_EQ(*newest.changeCount, ListChanges(current, Load(newest.path)).size());
    // Keeps the comparison above from passing with zero on both sides.
    EXPECT_GT(*newest.changeCount, 0u);
}

TEST_F(BackupListingTest, ABackupThatDoesNotLoadIsListedWithTheReason) {
    Backup(".bak0000", 9, 1700000100);
    WriteBytes(bob_.string() + ".bak0001", {0x55, 0xAA});
    // Made later than the good backup, so the broken one is expected at the front.
    testfiles::SetModifiedTime(bob_.string() + ".bak0001", 1700000200);
    const BackupListing listing = ListBackups(files_, bob_.string());
    ASSERT_EQ(listing.backups.size(), 2u);
    const BackupEntry& broken = listing.backups.front();
    EXPECT_EQ(broken.fileName, "Bob.d2s.bak0001");
    EXPECT_FALSE(broken.holds);
    // An empty count means the difference is unknown, which is not the same as a count of 0 for an
    // identical backup.
    EXPECT_FALSE(broken.changeCount);
    EXPECT_FALSE(broken.problem.empty());
    EXPECT_EQ(broken.facts.size, 2u);
    // One unreadable backup does not stop the others from being loaded.
    EXPECT_TRUE(listing.backups.back().holds);
}

TEST_F(BackupListingTest, WhenTheCharacterFileDoesNotLoadTheBackupsAreListedWithoutChanges) {
    Backup(".bak0000", 9, 1700000100);
    WriteBytes(bob_, {1, 2, 3});
    const BackupListing listing = ListBackups(files_, bob_.string());
    EXPECT_FALSE(listing.characterProblem.empty());
    ASSERT_EQ(listing.backups.size(), 1u);
    EXPECT_TRUE(listing.backups[0].holds);
    EXPECT_FALSE(listing.backups[0].changeCount);
    // The reason is repeated in each entry, so an entry on its own can explain why its count is
    // missing.
    EXPECT_EQ(listing.backups[0].characterProblem, listing.characterProblem);
}

TEST_F(BackupListingTest, AFolderThatCannotBeSearchedIsReported) {
    // Makes the listing step fail with EACCES, which must arrive as AccessDenied and not look like
    // a folder without backups.
    FailingFileServices failing(FileStep::List, EACCES);
    const BackupListing listing = ListBackups(failing, bob_.string());
    EXPECT_EQ(listing.search.cause, FileCause::AccessDenied);
    EXPECT_TRUE(listing.backups.empty());
}

TEST_F(BackupListingTest, OneBackupIsComparedWithTheFileRestoringItReplaces) {
    Backup(".bak0003", 9, 1700000100);
    // Only the backup's path is given: number 3 and the character file both come from taking
    // .bak0003 off its end. Unlike the listing, this fills in the change texts too.
    const BackupEntry entry = DescribeBackup(files_, bob_.string() + ".bak0003");
    EXPECT_EQ(entry.number, 3u);
    EXPECT_EQ(entry.characterFile, bob_.string());
    ASSERT_TRUE(entry.changes);
    EXPECT_EQ(Lines(*entry.changes), Lines(ListChanges(Load(bob_), Load(bob_.string() + ".bak0003"))));
    // An empty optional never equals a value, so this also fails when the count is missing.
    EXPECT_EQ(entry.changeCount, entry.changes->size());
    EXPECT_FALSE(entry.changes->empty());
}

TEST_F(BackupListingTest, TheSaveQuestionListsTheChangesAgainstTheFileOnDisk) {
    CharacterState state = Load(bob_);
    // Only the state in memory is renamed; the file on disk still holds Bob.
    state.m_name = "Robert";  // the rename road: the old file is what changes are counted from
    RecordingDialogs dialogs;
    dialogs.answers = {false};
    EXPECT_EQ(SaveCharacter(state, files_, dialogs), SaveOutcome::Declined);
    // One box, the question: a declined save must not go on to a report.
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].details, "Name: Bob -> Robert");

    // A file on disk that no longer loads: the question says so, the save goes on and its report
    // counts nothing.
    state.m_name = "Bob";
    WriteBytes(bob_, {1, 2, 3});
    // Cleared so that the indexes below count from this save's question.
    dialogs.boxes.clear();
    EXPECT_EQ(SaveCharacter(state, files_, dialogs), SaveOutcome::Saved);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    // Only the start is compared, because the text in the brackets is the loader's own reason.
    EXPECT_TRUE(dialogs.boxes[0].details.starts_with("The changes cannot be listed: the character file " +
                                                      bob_.string() + " does not load ("))
        << dialogs.boxes[0].details;
    // The whole text is compared, so a change count added to it would fail here. The number is
    // 0000 because the declined save made no backup.
    EXPECT_EQ(dialogs.boxes[1].text, "Created backup of save game to " + bob_.string() + ".bak0000.");
}

}  // namespace
}  // namespace kestrune::savingtest
