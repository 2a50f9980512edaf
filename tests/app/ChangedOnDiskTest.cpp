// The game saves while the window holds the character: before a save or a restore writes over
// the file, the window asks whether to reload it, write over it or cancel, and each answer
// does what it says with nothing lost.
#include "EditorTestSupport.h"
#include "tests/support/RunCli.h"

namespace kestrune::test {
namespace {

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

enum Answer { kReload = 0, kWriteOver = 1, kCancel = 2, kEscape = -1 };

class ChangedOnDisk : public EditorTest {
protected:
    // Loads a level-10 character with 1000 gold and types a strength of 123 into the window.
    fs::path LoadAndEdit() {
        sample::SampleCharacter c = Plain("Gamer", 10);
        c.goldPerson = 1000;
        const fs::path path = Load(c);
        TypeInto(Dialog(), kStrength, "123");
        PressTab();
        return path;
    }

    // The game saves the character meanwhile (the tool stands in for it; it keeps a backup
    // .bak0000 of its own): level 50 and 400000 gold.
    void GameSaves(const fs::path& path) {
        const testfiles::CliRun run =
            testfiles::RunCli({"set", path.string(), "--level", "50", "--gold", "400000"}, m_root);
        ASSERT_EQ(run.status, 0) << run.err;
        newer = testfiles::ReadBytes(path);
    }

    // Queues the answer to the question (nothing for Escape, which the scripted box answers
    // as the real one does).
    void QueueAnswerTo(Answer answer) {
        if (answer != kEscape) services.messages.QueueChoice(answer);
    }

    void ExpectTheQuestion(const ShownMessage& box, const fs::path& path, const QString& choiceLine,
                           const QString& writeOver) {
        EXPECT_EQ(box.text, Q(path) + " has changed on disk since it was loaded (the game may have saved it).\n" +
                                choiceLine);
        EXPECT_EQ(box.caption, "*** WARNING ***");
        EXPECT_EQ(box.answers, QStringList({"&Reload", writeOver, "Cancel"}));
    }

    testfiles::Bytes newer;
};

const QString kSaveChoice =
    "Reload it (the changes made here are dropped), or save over it (the file on disk is kept in the backup "
    "the save makes; a save under a new name leaves it as it is)?";

TEST_F(ChangedOnDisk, ASaveAsksFirstAndEachAnswerLosesNothing) {
    for (const Answer answer : {kReload, kWriteOver, kCancel, kEscape}) {
        ResetDialog();
        for (const auto& entry : fs::directory_iterator(m_saves)) fs::remove(entry.path());
        const fs::path path = LoadAndEdit();
        GameSaves(path);
        const fs::path backup = path.string() + ".bak0001";

        services.messages.shown.clear();
        QueueAnswerTo(answer);
        services.messages.QueueAnswer(MessageResult::Yes);  // the save question, if it comes
        Click(Button(Dialog(), kSave));
        ASSERT_GE(services.messages.shown.size(), 1u) << answer;
        ExpectTheQuestion(services.messages.shown[0], path, kSaveChoice, "&Save over it");

        const CharacterState onDisk = ReadCharacterFile(path);
        switch (answer) {
        case kReload:
            // The edit goes; the window shows what the game saved, and nothing was written.
            EXPECT_EQ(services.messages.shown.size(), 1u) << LastText();
            EXPECT_EQ(testfiles::ReadBytes(path), newer);
            EXPECT_EQ(Dialog().Text(kLevel), "50");
            EXPECT_EQ(Dialog().Text(kGoldPerson), "400000");
            EXPECT_EQ(Dialog().Text(kStrength), QString::number(onDisk.m_strength));
            EXPECT_FALSE(fs::exists(backup));
            break;
        case kWriteOver:
            // The usual save: its question, then the backup (which keeps the game's file), named.
            ASSERT_EQ(services.messages.shown.size(), 3u) << LastText();
            EXPECT_EQ(services.messages.shown[1].buttons, MessageButtons::YesNoDefaultNo);
            EXPECT_TRUE(services.messages.shown[2].text.startsWith("Created backup of save game to " + Q(backup) + "."))
                << LastText();
            EXPECT_EQ(testfiles::ReadBytes(backup), newer);
            EXPECT_EQ(onDisk.m_strength, 123u);
            EXPECT_EQ(onDisk.m_level, 10);
            break;
        case kCancel:
        case kEscape:
            EXPECT_EQ(services.messages.shown.size(), 1u) << LastText();
            EXPECT_EQ(testfiles::ReadBytes(path), newer);
            EXPECT_FALSE(fs::exists(backup));
            EXPECT_EQ(Dialog().Text(kStrength), "123");
            EXPECT_EQ(Dialog().Text(kLevel), "10");
            break;
        }

        // After a reload or a save the window knows the file as it is now: the next save asks
        // only its own question. After Cancel the file is still the game's, so it asks again.
        TypeInto(Dialog(), kDexterity, "77");
        services.messages.shown.clear();
        services.messages.QueueAnswer(MessageResult::No);
        Click(Button(Dialog(), kSave));
        ASSERT_GE(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].answers.isEmpty(), answer == kReload || answer == kWriteOver) << answer;
    }
}

// The game saves while the save question is on the screen: after Yes the window looks again and
// asks; a save over it backs up the game's file and counts the changes against it.
TEST_F(ChangedOnDisk, AGameSaveDuringTheSaveQuestionIsAskedAboutAfterYes) {
    for (const Answer answer : {kReload, kWriteOver, kCancel}) {
        ResetDialog();
        for (const auto& entry : fs::directory_iterator(m_saves)) fs::remove(entry.path());
        const fs::path path = LoadAndEdit();
        const fs::path backup = path.string() + ".bak0001";  // .bak0000 is the game's (the tool's)

        services.messages.shown.clear();
        services.messages.onShow = [&](const ShownMessage& box) {
            if (box.buttons == MessageButtons::YesNoDefaultNo) GameSaves(path);
        };
        services.messages.QueueAnswer(MessageResult::Yes);
        QueueAnswerTo(answer);
        Click(Button(Dialog(), kSave));
        services.messages.onShow = nullptr;

        const auto& shown = services.messages.shown;
        ASSERT_GE(shown.size(), 2u) << answer;
        EXPECT_EQ(shown[0].text.left(22), "About to save changes.");
        EXPECT_EQ(shown[0].details, "Strength: 20 -> 123") << "against the file as loaded";
        ExpectTheQuestion(shown[1], path, kSaveChoice, "&Save over it");
        switch (answer) {
        case kReload:
            EXPECT_EQ(shown.size(), 2u) << LastText();
            EXPECT_EQ(testfiles::ReadBytes(path), newer);
            EXPECT_EQ(Dialog().Text(kLevel), "50");
            EXPECT_FALSE(fs::exists(backup));
            break;
        case kWriteOver: {
            ASSERT_EQ(shown.size(), 3u) << LastText();
            EXPECT_EQ(testfiles::ReadBytes(backup), newer);
            // Level, experience, gold and strength differ from the game's file, which was replaced.
            EXPECT_EQ(shown[2].text, "Created backup of save game to " + Q(backup) + ".\n4 values changed.");
            EXPECT_EQ(ReadCharacterFile(path).m_strength, 123u);
            EXPECT_EQ(ReadCharacterFile(path).m_level, 10);
            break;
        }
        default:
            EXPECT_EQ(shown.size(), 2u) << LastText();
            EXPECT_EQ(testfiles::ReadBytes(path), newer);
            EXPECT_FALSE(fs::exists(backup));
            EXPECT_EQ(Dialog().Text(kStrength), "123");
            break;
        }
    }
}

TEST_F(ChangedOnDisk, ARestoreOfTheLoadedCharacterAsksFirst) {
    const QString kRestoreChoice =
        "Reload it (nothing is restored), or restore the backup over it (the file on disk is kept in the backup "
        "the restore makes)?";
    for (const Answer answer : {kReload, kWriteOver, kCancel}) {
        ResetDialog();
        for (const auto& entry : fs::directory_iterator(m_saves)) fs::remove(entry.path());
        sample::SampleCharacter c = Plain("Gamer", 10);
        const fs::path path = Load(c);
        GameSaves(path);  // its backup .bak0000 holds the level-10 file
        const fs::path backup = path.string() + ".bak0000";

        services.messages.shown.clear();
        services.files.QueueChoice(Q(backup));
        QueueAnswerTo(answer);
        services.messages.QueueAnswer(MessageResult::Yes);  // the restore question, if it comes
        Click(Button(Dialog(), kRestoreBackup));
        ASSERT_GE(services.messages.shown.size(), 1u) << answer;
        ExpectTheQuestion(services.messages.shown[0], path, kRestoreChoice, "Restore &over it");

        switch (answer) {
        case kReload:
            EXPECT_EQ(services.messages.shown.size(), 1u) << LastText();
            EXPECT_EQ(testfiles::ReadBytes(path), newer);
            EXPECT_EQ(Dialog().Text(kLevel), "50");
            break;
        case kWriteOver: {
            // The restore's question and report; the game's file is in the backup it made.
            ASSERT_EQ(services.messages.shown.size(), 3u) << LastText();
            const fs::path replaced = path.string() + ".bak0001";
            EXPECT_TRUE(services.messages.shown[2].text.contains(Q(replaced))) << LastText();
            EXPECT_EQ(testfiles::ReadBytes(replaced), newer);
            EXPECT_EQ(testfiles::ReadBytes(path), testfiles::ReadBytes(backup));
            EXPECT_EQ(Dialog().Text(kLevel), "10");
            break;
        }
        case kCancel:
        case kEscape:
            EXPECT_EQ(services.messages.shown.size(), 1u) << LastText();
            EXPECT_EQ(testfiles::ReadBytes(path), newer);
            EXPECT_EQ(Dialog().Text(kLevel), "10");
            break;
        }
    }
}

// Restoring the loaded character drops the window's edits (it loads the restored file): the
// unsaved question comes first. A backup of another character leaves the window's edits, so
// nothing is asked about them.
TEST_F(EditorTest, RestoreAsksBeforeItDropsEditsOfTheCharacterItReplaces) {
    const QString kQuestion =
        "The character has changes that have not been saved.\nSave them before restoring Keeper.d2s.bak0000?";
    const struct {
        const char* what;
        std::vector<MessageResult> answers;  // in turn, the reports' OK included
        bool restores, saves;
    } cases[] = {
        {"cancel", {MessageResult::Cancel}, false, false},
        {"save, its question declined", {MessageResult::Save, MessageResult::No}, false, false},
        {"discard", {MessageResult::Discard, MessageResult::Yes}, true, false},
        {"save", {MessageResult::Save, MessageResult::Yes, MessageResult::Ok, MessageResult::Yes}, true, true},
    };
    for (const auto& c : cases) {
        ResetDialog();
        for (const auto& entry : fs::directory_iterator(m_saves)) fs::remove(entry.path());
        const fs::path path = Load(Plain("Keeper", 10));
        const fs::path backup = path.string() + ".bak0000";
        fs::copy_file(path, backup);
        TypeInto(Dialog(), kStrength, "123");
        PressTab();

        services.messages.shown.clear();
        services.files.QueueChoice(Q(backup));
        for (MessageResult answer : c.answers) services.messages.QueueAnswer(answer);
        Click(Button(Dialog(), kRestoreBackup));
        ASSERT_GE(services.messages.shown.size(), 1u) << c.what;
        EXPECT_EQ(services.messages.shown[0].text, kQuestion) << c.what;
        EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::SaveDiscardCancel);
        // Restored: the window shows the backup's strength; otherwise the edit is still there.
        EXPECT_EQ(Dialog().Text(kStrength), c.restores ? "20" : "123") << c.what;
        EXPECT_EQ(ReadCharacterFile(path).m_strength, 20u) << c.what;
        if (c.saves) {
            // The saved edit is in the backup the restore made of the file it replaced.
            EXPECT_EQ(ReadCharacterFile(path.string() + ".bak0002").m_strength, 123u);
        }
    }

    // Another character's backup: no question about the edits, which stay.
    const fs::path other = Write(Plain("Other", 30));
    const fs::path otherBackup = other.string() + ".bak0000";
    fs::copy_file(other, otherBackup);
    services.messages.shown.clear();
    services.files.QueueChoice(Q(otherBackup));
    services.messages.QueueAnswer(MessageResult::Yes);
    TypeInto(Dialog(), kStrength, "124");
    Click(Button(Dialog(), kRestoreBackup));
    ASSERT_EQ(services.messages.shown.size(), 2u) << LastText();
    EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::YesNoDefaultNo);  // the restore's own question
    EXPECT_EQ(Dialog().Text(kStrength), "124");
}

// A file deleted since it was loaded is said to be gone, with the ways out, and is not asked
// about as changed; a restore of it puts it back.
TEST_F(ChangedOnDisk, AFileDeletedSinceIsSaidToBeGone) {
    const fs::path path = LoadAndEdit();
    fs::copy_file(path, path.string() + ".bak0000");
    fs::remove(path);
    const std::vector<std::string> left = testfiles::Listing(m_saves);
    services.messages.shown.clear();
    services.messages.QueueAnswer(MessageResult::Yes);  // the save question, if it comes
    Click(Button(Dialog(), kSave));
    ASSERT_GE(services.messages.shown.size(), 1u);
    for (const ShownMessage& box : services.messages.shown) EXPECT_TRUE(box.answers.isEmpty()) << box.text.toStdString();
    EXPECT_EQ(services.messages.shown.back().text,
              "Character file " + Q(path) + " no longer exists (it was deleted or moved since it was read).  To "
              "write the character anew, use \"Save character as\" in the window or kestrune-cli set --out FILE.\n"
              "Nothing was written.");
    EXPECT_EQ(testfiles::Listing(m_saves), left);

    services.messages.shown.clear();
    services.files.QueueChoice(Q(path.string() + ".bak0000"));
    services.messages.QueueAnswer(MessageResult::Discard);  // the edits
    services.messages.QueueAnswer(MessageResult::Yes);      // restore
    Click(Button(Dialog(), kRestoreBackup));
    EXPECT_TRUE(fs::exists(path)) << LastText();
}

}  // namespace
}  // namespace kestrune::test
