// Saving, renaming and restoring from the window: the questions, the reports and what is on
// disk afterwards.
#include <fstream>
#include <iterator>

#include "EditorTestSupport.h"
#include "charfile/ReadCharacter.h"
#include "saving/FileTimeText.h"
#include "tables/CharacterNames.h"
#include "tests/support/TestFiles.h"

namespace kestrune::test {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector, not an error.
std::vector<std::uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The braces pick the vector's iterator-range constructor, since a stream iterator does not
    // convert to a byte; the second iterator, made without a stream, marks the end.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t ReadCharacterStrength(const fs::path& path) { return ReadCharacterFile(path).m_strength; }

const QString kSaveQuestion =
    "About to save changes.  I hope you made a backup copy of your SAVE directory!\n"
    "A backup of the file you chose will be created anyway.\n\nAre you sure you want to save your changes?";

TEST_F(EditorTest, SaveAsksThenBacksUpAndWritesTheEditedCharacter) {
    sample::SampleCharacter c = Plain("Saver", 20);
    // Set here so that the details can be checked against a fixed "500 -> 700"; the strength
    // before the edit is read from the window instead.
    c.goldPerson = 500;
    const fs::path path = Load(c);
    // Read before the save, as this is what the backup has to match afterwards.
    const std::vector<std::uint8_t> original = Bytes(path);
    CEditorDlg& dlg = Dialog();

    // Has to be taken before the typing, which replaces the text shown.
    const QString strengthBefore = Shown(kStrength);
    TypeInto(dlg, kStrength, "123");
    TypeInto(dlg, kGoldPerson, "700");
    // One answer is enough for two boxes: the second is a report and asks nothing.
    services.messages.QueueAnswer(MessageResult::Yes);
    Click(Button(dlg, kSave));  // leaving the field for the button takes it, and saving takes all

    ASSERT_EQ(services.messages.shown.size(), 2u) << LastText();
    EXPECT_EQ(services.messages.shown[0].text, kSaveQuestion);
    EXPECT_EQ(services.messages.shown[0].caption, "*** WARNING ***");
    EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::YesNoDefaultNo);
    // Its details list exactly what the save changes in the file.
    EXPECT_EQ(services.messages.shown[0].details,
              "Strength: " + strengthBefore + " -> 123\nGold on person: 500 -> 700");
    const fs::path backup = path.string() + ".bak0000";
    // The count matches the two lines of the details above, strength and gold.
    EXPECT_EQ(services.messages.shown[1].text, "Created backup of save game to " +
                                                   QString::fromStdString(backup.string()) + ".\n2 values changed.");
    EXPECT_EQ(services.messages.shown[1].caption, "Save Game Backup");

    EXPECT_EQ(Bytes(backup), original);
    CharacterState saved = NewCharacterState();
    // ReadCharacter's result tests false when the bytes were read, so ASSERT_FALSE demands success
    // before the fields of `saved` are looked at.
    ASSERT_FALSE(ReadCharacter(saved, Bytes(path)));
    EXPECT_EQ(saved.m_strength, 123u);
    EXPECT_EQ(saved.m_goldPerson, 700u);

    // Again through the menu: one more backup.
    services.messages.shown.clear();
    // Nothing was edited since the last save, yet this one asks, writes and backs up too. The
    // number .bak0000 is taken, so the new backup gets .bak0001 and the first one stays.
    services.messages.QueueAnswer(MessageResult::Yes);
    dlg.MenuAction(kSave)->trigger();
    ASSERT_EQ(services.messages.shown.size(), 2u) << LastText();
    EXPECT_TRUE(fs::exists(path.string() + ".bak0001"));
}

TEST_F(EditorTest, DeclinedSaveWritesNothing) {
    const fs::path path = Load(Plain("Careful", 20));
    const std::vector<std::uint8_t> original = Bytes(path);
    TypeInto(Dialog(), kStrength, "99");
    services.messages.QueueAnswer(MessageResult::No);
    Click(Button(Dialog(), kSave));
    // One box is the question alone: after No there is no report.
    ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
    EXPECT_EQ(Bytes(path), original);
    // The backup is made after the answer, so a declined save leaves none behind.
    EXPECT_FALSE(fs::exists(path.string() + ".bak0000"));
}

TEST_F(EditorTest, RefusedValueIsReportedAndNotSaved) {
    const fs::path path = Load(Plain("Stubborn", 20));
    const std::vector<std::uint8_t> original = Bytes(path);
    TypeInto(Dialog(), kStrength, "70000");  // would be cut to 4464 in its 16-bit field
    // This Yes should stay unused. It is queued so that a save going on past the refusal would be
    // confirmed and show up in the file and the backup checked below.
    services.messages.QueueAnswer(MessageResult::Yes);
    Dialog().MenuAction(kSave)->trigger();   // the menu leaves the focus in the field

    // The refusal is the single box, so the save question was never reached.
    ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
    EXPECT_EQ(services.messages.shown[0].text, "Please enter an integer between 10 and 9000.");
    EXPECT_EQ(FocusedControlId(Dialog()), kStrength);
    EXPECT_EQ(Bytes(path), original);
    EXPECT_FALSE(fs::exists(path.string() + ".bak0000"));
}

// A changed name turns the save into a copy: the new character file and its companion files appear
// under the new name, and the old file is not written. The report therefore speaks of a created
// character and names no backup.
TEST_F(EditorTest, SavingUnderANewNameMakesTheNewCharacterAndKeepsTheOld) {
    const fs::path path = Load(Plain("Oldname", 20));
    const std::vector<std::uint8_t> original = Bytes(path);
    TypeInto(Dialog(), kName, "Newname");
    services.messages.QueueAnswer(MessageResult::Yes);
    Click(Button(Dialog(), kSave));

    ASSERT_EQ(services.messages.shown.size(), 2u) << LastText();
    EXPECT_EQ(services.messages.shown[1].text, "Created save game character Newname from Oldname.");
    EXPECT_EQ(services.messages.shown[1].caption, "Save Game Create");
    EXPECT_EQ(Bytes(path), original);
    // The companion files are copied unchanged; the name differs in the file names and, as read
    // below, inside the character file.
    for (const char* ext : {".key", ".ma0", ".ma1"})
        EXPECT_EQ(Bytes(m_saves / (std::string("Newname") + ext)), Bytes(m_saves / (std::string("Oldname") + ext)));
    CharacterState renamed = NewCharacterState();
    ASSERT_FALSE(ReadCharacter(renamed, Bytes(m_saves / "Newname.d2s")));
    EXPECT_EQ(renamed.m_name, "Newname");
    // The window still holds the old file.
    EXPECT_EQ(State().m_filePath, path.string());
}

TEST_F(EditorTest, RestoreAsksThenPutsTheBackupBackAndReloadsTheCharacterItHolds) {
    const fs::path path = Load(Plain("Restorer", 20));
    const std::vector<std::uint8_t> original = Bytes(path);
    TypeInto(Dialog(), kStrength, "200");
    services.messages.QueueAnswer(MessageResult::Yes);
    Click(Button(Dialog(), kSave));
    // Proves that the save changed the file. Without it, finding the original bytes after the
    // restore would prove nothing.
    ASSERT_NE(Bytes(path), original);
    const fs::path backup = path.string() + ".bak0000";

    services.messages.shown.clear();
    // Moves away from the save folder, so the restore cannot pass merely because the current
    // folder happens to be the right one.
    fs::current_path(m_start);
    services.files.QueueChoice(QString::fromStdString(backup.string()));
    services.messages.QueueAnswer(MessageResult::Yes);
    Click(Button(Dialog(), kRestoreBackup));

    // The first request belongs to the load at the top of the test, the second to the restore.
    ASSERT_EQ(services.files.requests.size(), 2u);
    EXPECT_EQ(services.files.requests[1].filter, "Diablo 2 save game backups (*.d2s.bak*)|*.d2s.bak*||");
    // Backup names end in .bak and a number, so there is no fixed extension to add.
    EXPECT_TRUE(services.files.requests[1].defaultExtension.isEmpty());
    ASSERT_EQ(services.messages.shown.size(), 2u) << LastText();
    EXPECT_EQ(services.messages.shown[0].text,
              "About to replace Restorer character file with backup file Restorer.d2s.bak0000.\nAre you sure?");
    EXPECT_EQ(services.messages.shown[0].caption, "*** WARNING ***");
    EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::YesNoDefaultNo);
    // The restore backs up what it replaces. The save above took .bak0000, so the edited file with
    // strength 200 goes to .bak0001.
    const fs::path replaced = path.string() + ".bak0001";
    EXPECT_EQ(services.messages.shown[1].text, "Restored character file Restorer from Restorer.d2s.bak0000.\n"
                                               "The file it replaced was backed up to " +
                                                   QString::fromStdString(replaced.string()) + ".");
    EXPECT_EQ(services.messages.shown[1].caption, "File Restore");
    EXPECT_EQ(Bytes(path), original);
    // The backup is copied back, not moved, so it can be restored again.
    EXPECT_TRUE(fs::exists(backup));
    EXPECT_EQ(ReadCharacterStrength(replaced), 200u);

    // The window held that character: it shows the restored file now, and a save writes it.
    EXPECT_EQ(State().m_strength, ReadCharacterStrength(path));
    EXPECT_EQ(Dialog().Text(kStrength), QString::number(State().m_strength));
    EXPECT_EQ(State().m_filePath, path.string());
    EXPECT_EQ(Dialog().Text(kFilePath), QString::fromStdString(path.string()));
    // Cleared so that the check at the end sees just what Escape brings up. A question about
    // unsaved changes there would mean that the window still held the edit of 200.
    services.messages.shown.clear();
    SendKey(QApplication::focusWidget(), Qt::Key_Escape);  // nothing unsaved
    EXPECT_TRUE(Dialog().IsEnded());
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
}

TEST_F(EditorTest, RestoreDialogShowsWhatTheSelectedBackupHoldsAndWhatRestoringChanges) {
    const fs::path path = Load(Plain("Preview", 20));
    // A copy of the state from before the edit. The backup made by the save holds these same
    // values, so the preview is checked against them.
    const CharacterState loaded = State();
    TypeInto(Dialog(), kStrength, "200");
    services.messages.QueueAnswer(MessageResult::Yes);
    Click(Button(Dialog(), kSave));
    const fs::path backup = path.string() + ".bak0000";
    constexpr std::int64_t kMade = 1700000000;
    // A fixed time makes the "Last saved" line predictable. The expected text comes from
    // LocalTimeText as well, so the time zone of the machine does not matter.
    testfiles::SetModifiedTime(backup, kMade);
    const fs::path junk = path.string() + ".bak0001";
    // Four bytes that are no character file, under a name that fits the backup filter.
    std::ofstream(junk) << "junk";

    Click(Button(Dialog(), kRestoreBackup));  // the dialog is cancelled: nothing is restored
    ASSERT_EQ(services.files.requests.size(), 2u);
    const OpenFileRequest& request = services.files.requests[1];
    EXPECT_EQ(request.title, "Restore backup");
    EXPECT_EQ(request.previewName, "Selected backup");
    // Asserted because the preview is called directly below.
    ASSERT_TRUE(request.preview);
    // The change runs from the file as it is now to what the backup holds: 200, the saved edit,
    // stands on the left and the strength at load on the right, the reverse of the save question's
    // order.
    EXPECT_EQ(request.preview(QString::fromStdString(backup.string())),
              "Preview.d2s.bak0000\nName: Preview\nClass: " + QString::fromLatin1(kClassNames[loaded.m_classIndex].data()) +
                  "\nLevel: 20\nExperience: " + QString::number(loaded.m_experience) +
                  "\nHardcore Mode: Non-Hardcore, never died\nGold on person: " + QString::number(loaded.m_goldPerson) +
                  "\nGold in stash: " + QString::number(loaded.m_goldStash) + "\nLast saved: " +
                  QString::fromStdString(LocalTimeText(kMade)) + "\n\nRestoring it changes Preview.d2s:\nStrength: 200 -> " +
                  QString::number(loaded.m_strength));
    const QString refused = request.preview(QString::fromStdString(junk.string()));
    // The time of this file is whenever the test wrote it, so the check stops before the time and
    // looks for the refusal separately.
    EXPECT_TRUE(refused.startsWith("Preview.d2s.bak0001\nLast saved: ")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("\n\nIt cannot be restored: ")) << refused.toStdString();
}

TEST_F(EditorTest, RestoreWorksBeforeAnyLoadAndANoChangesNothing) {
    const fs::path path = Write(Plain("Early", 20));
    // Numbered 0004 with no lower numbers present: a restore takes the chosen file and needs no
    // unbroken series.
    const fs::path backup = path.string() + ".bak0004";
    fs::copy_file(path, backup);
    // Comes after the copy, or the backup would hold the damage too. The word is 7 bytes long, the
    // size checked after the No.
    std::ofstream(path, std::ios::trunc) << "damaged";
    Open();

    services.files.QueueChoice(QString::fromStdString(backup.string()));
    services.messages.QueueAnswer(MessageResult::No);
    // The No goes through the menu and the Yes below through the button, so both ways into the
    // restore are covered.
    Dialog().MenuAction(kRestoreBackup)->trigger();
    ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
    EXPECT_EQ(Bytes(path).size(), 7u);

    services.files.QueueChoice(QString::fromStdString(backup.string()));
    services.messages.QueueAnswer(MessageResult::Yes);
    Click(Button(Dialog(), kRestoreBackup));
    EXPECT_EQ(Bytes(path), Bytes(backup));
    // Without a loaded character the restore works on the files alone and does not load the result
    // into the window.
    EXPECT_FALSE(State().loaded());

    // A cancelled dialog asks nothing.
    services.messages.shown.clear();
    // No choice is queued any more, which the file dialog takes as cancelled.
    Click(Button(Dialog(), kRestoreBackup));
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
}

// A backup of another character is asked about first, naming both; No changes nothing, Yes
// goes on to the restore's own question.
TEST_F(EditorTest, RestoreOfAnotherCharactersBackupAsksFirst) {
    const fs::path amazonia = Write(Plain("Amazonia", 20));
    const fs::path backup = amazonia.string() + ".bak0005";
    // Writes Merlina's own file and copies it under Amazonia's backup name, so the file name and
    // the character inside disagree.
    fs::copy_file(Write(Plain("Merlina", 30)), backup);
    const std::vector<std::uint8_t> before = Bytes(amazonia);
    Open();

    services.files.QueueChoice(QString::fromStdString(backup.string()));
    services.messages.QueueAnswer(MessageResult::No);
    Click(Button(Dialog(), kRestoreBackup));
    // After No to the first question the restore's own question does not follow.
    ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
    EXPECT_EQ(services.messages.shown[0].text,
              "Backup file Amazonia.d2s.bak0005 holds the character Merlina, not Amazonia.\n"
              "Restore it in place of the character file of Amazonia anyway?");
    EXPECT_EQ(services.messages.shown[0].caption, "*** WARNING ***");
    EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::YesNoDefaultNo);  // Enter does not restore it
    EXPECT_EQ(Bytes(amazonia), before);

    services.messages.shown.clear();
    services.files.QueueChoice(QString::fromStdString(backup.string()));
    // The first Yes accepts the other character, the second answers the restore's own question.
    // With the report at the end that makes three boxes.
    services.messages.QueueAnswer(MessageResult::Yes);
    services.messages.QueueAnswer(MessageResult::Yes);
    Click(Button(Dialog(), kRestoreBackup));
    ASSERT_EQ(services.messages.shown.size(), 3u) << LastText();
    EXPECT_EQ(services.messages.shown[1].text,
              "About to replace Amazonia character file with backup file Amazonia.d2s.bak0005.\nAre you sure?");
    // The file keeps Amazonia's name but now holds Merlina's bytes: the restore copies the backup
    // as it is and does not rename the character.
    EXPECT_EQ(Bytes(amazonia), Bytes(backup));
}

}  // namespace
}  // namespace kestrune::test
