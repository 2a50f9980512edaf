// Loading a character through the window: the registry's save folder, the file dialog, files
// that cannot be opened or are refused, and what the window shows and enables afterwards.
#include <sys/stat.h>

#include "EditorTestSupport.h"
#include "tests/support/Fixtures.h"
#include "tables/ExperienceTable.h"

namespace kestrune::test {
namespace {

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// Load opens the window on first use, so the current folder goes from m_start, set by SetUp, to
// m_saves during the click on the Load button.
TEST_F(EditorTest, LoadStartsInTheRegistrySaveFolderAndShowsTheCharacter) {
    sample::SampleCharacter c = sample::TypicalCharacter();  // Merlina, Sorceress, level 30
    const fs::path path = Load(c);

    ASSERT_EQ(services.files.requests.size(), 1u);
    const OpenFileRequest& request = services.files.requests[0];
    EXPECT_EQ(request.filter, "Diablo 2 save games (*.d2s)|*.d2s||");
    EXPECT_EQ(request.defaultExtension, "d2s");
    EXPECT_TRUE(request.folder.isEmpty());  // the current folder, which the lookup set
    // SaveFolder is compared by identity, not spelling, because the registry value is a Windows
    // path that leads to the folder through the z: link of the prefix. The current folder can be
    // compared as text: the system reports it with links resolved, and m_root was made canonical.
    EXPECT_TRUE(fs::equivalent(Dialog().SaveFolder(), m_saves)) << Dialog().SaveFolder();
    EXPECT_EQ(fs::current_path(), m_saves);

    CEditorDlg& dlg = Dialog();
    EXPECT_EQ(dlg.Text(kFilePath), Q(path));
    EXPECT_EQ(dlg.Text(kName), "Merlina");
    EXPECT_EQ(dlg.Text(kClassList), "Sorceress");
    EXPECT_EQ(dlg.Text(kTitleList), "Dame (Nightmare)");
    // The entries depend on the class: a Sorceress gets the female titles, while the Necromancer
    // of the layout test shows "Sir (Nightmare)".
    EXPECT_EQ(Entries(dlg, kTitleList), (QStringList{"None (Normal)", "Dame (Nightmare)", "Lady (Hell)", "Baroness (All)"}));
    EXPECT_EQ(dlg.Text(kLocationList), "Lut Gholein");
    EXPECT_EQ(dlg.Text(kHardcoreList), "Non-Hardcore, never died");
    EXPECT_EQ(dlg.Text(kLevel), "30");
    EXPECT_EQ(dlg.Text(kExperience), QString::number(ExperienceThreshold(30) + 12345));
    EXPECT_EQ(dlg.Text(kStrength), "45");
    EXPECT_EQ(dlg.Text(kEnergy), "110");
    EXPECT_EQ(dlg.Text(kLife), "190");
    EXPECT_EQ(dlg.Text(kMaxMana), "340");
    EXPECT_EQ(dlg.Text(kGoldPerson), "120000");
    EXPECT_EQ(dlg.Text(kGoldStash), "150000");
    EXPECT_EQ(dlg.Check(kStatPointsBox), 1);
    EXPECT_EQ(dlg.Text(kStatPointsEdit), "5");
    EXPECT_EQ(dlg.Check(kSkillPointsBox), 1);

    // Everything is usable now, every value of the field table, the Edit menu and "Save
    // character" included (both points are stored, so both points edits too).
    for (int id : {kSave, kMaximizeAllStats, kMaximizeAllSkills, kMaximizeGold, kWaypointsQuests, kAlterSkills,
                   kAlterInventory, kMiscellaneous})
        EXPECT_TRUE(IsControlEnabled(dlg, id)) << id;
    for (const FieldEntry& field : MainFields()) EXPECT_TRUE(IsControlEnabled(dlg, ControlOf(field.id))) << field.name;
    EXPECT_TRUE(IsMenuItemEnabled(dlg, kSave));
    EXPECT_TRUE(IsMenuPopupEnabled(dlg, 1));
}

// One window serves all the rows, so each load has to set both edits anew from whatever the row
// before left. A stored stat points value makes the low byte 0xDF, which is 0xFF without 0x20; a
// stored skill points value makes it 0xEF, which is 0xFF without 0x10. So 0x10 goes with the stat
// points edit and 0x20 with the skill points edit.
TEST_F(EditorTest, PointsEditsFollowTheLoadedMaskLowByte) {
    const struct {
        std::optional<std::uint8_t> lowByte;
        bool statPoints, skillPoints;
        bool statEdit, skillEdit;
    } cases[] = {
        {std::nullopt, true, false, true, false},  // 0xDF
        {std::nullopt, false, true, false, true},  // 0xEF
        {std::nullopt, false, false, false, false},
        {std::uint8_t(0xDE), true, false, false, false},  // strength bit missing: both off
        {std::uint8_t(0xFF), true, true, true, true},
    };
    for (const auto& test : cases) {
        sample::SampleCharacter c = Plain("Masked", 10);
        if (test.statPoints) c.statPoints = 3;
        if (test.skillPoints) c.skillPoints = 4;
        // A row with a low byte of its own tests bits that the points alone would not give: 0xDE
        // keeps 0x10 but lacks 0x01, and the stat points edit is expected off even though the row
        // sets stat points.
        c.statMaskLow = test.lowByte;
        Load(c);
        EXPECT_EQ(IsControlEnabled(Dialog(), kStatPointsEdit), test.statEdit) << int(State().statMaskLow);
        EXPECT_EQ(IsControlEnabled(Dialog(), kSkillPointsEdit), test.skillEdit) << int(State().statMaskLow);
        EXPECT_TRUE(IsControlEnabled(Dialog(), kStatPointsBox));
        EXPECT_TRUE(IsControlEnabled(Dialog(), kSkillPointsBox));
    }
}

// The key and the value are asked about separately: without the key the value cannot be read
// either, so Yes to the first question leads to the second, while a key without the value asks the
// second alone. A No at either point must keep the file dialog from coming up.
TEST_F(EditorTest, RegistryQuestionsComeInTurnAndNoEndsTheCommand) {
    const QString keyQuestion = "Couldn't read Diablo II registry key!\nIgnore error?";
    const QString valueQuestion = "Couldn't read Diablo II save path registry key!\nIgnore error?";
    const struct {
        bool key, value;
        std::vector<MessageResult> answers;
        QStringList asked;
        bool dialogShown;
    } cases[] = {
        {false, false, {MessageResult::No}, {keyQuestion}, false},
        {false, false, {MessageResult::Yes, MessageResult::No}, {keyQuestion, valueQuestion}, false},
        {false, false, {MessageResult::Yes, MessageResult::Yes}, {keyQuestion, valueQuestion}, true},
        {true, false, {MessageResult::No}, {valueQuestion}, false},
        {true, false, {MessageResult::Yes}, {valueQuestion}, true},
        {true, true, {}, {}, true},
    };
    Open();
    for (const auto& test : cases) {
        WriteRegistry(test.key, test.value);
        // The current folder belongs to the process and outlives a row, so it is put back before
        // every click; otherwise a row that reached m_saves would decide where the next one
        // starts.
        fs::current_path(m_start);
        services.messages.shown.clear();
        services.files.requests.clear();
        for (MessageResult answer : test.answers) services.messages.QueueAnswer(answer);
        // The file dialog, when it comes, is cancelled.

        Click(Button(Dialog(), kLoad));

        QStringList asked;
        for (const ShownMessage& box : services.messages.shown) {
            asked << box.text;
            EXPECT_EQ(box.caption, "REGISTRY ERROR");
            EXPECT_EQ(box.buttons, MessageButtons::YesNo);
        }
        EXPECT_EQ(asked, test.asked);
        EXPECT_EQ(services.files.requests.size(), test.dialogShown ? 1u : 0u);
        // Going on without the registry stays in the current folder.
        const fs::path expected = test.key && test.value ? m_saves : m_start;
        if (test.dialogShown) {
            EXPECT_EQ(fs::current_path(), expected);
        }
    }
    EXPECT_FALSE(State().loaded());
}

// TypeInto leaves the focus in the strength edit, so 77 is still untaken when Load is clicked.
// Click moves the focus to the button first, which hands 77 to the state before the command runs.
// No box is expected although that edit is unsaved, because the unsaved question names the chosen
// file and a cancelled dialog gives none.
TEST_F(EditorTest, CancelledDialogChangesNothing) {
    const fs::path path = Load(Plain("Stayer", 20));
    TypeInto(Dialog(), kStrength, "77");
    services.files.QueueCancel();
    Click(Button(Dialog(), kLoad));
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
    EXPECT_EQ(State().m_filePath, path.string());
    EXPECT_EQ(Dialog().Text(kStrength), "77");
    EXPECT_EQ(State().m_strength, 77u);  // taken when the click on the button left the field
}

TEST_F(EditorTest, FileThatCannotBeOpenedIsReportedWithItsCauseAndTheCharacterStays) {
    // A named pipe is refused at once, not waited on (the window would freeze).
    ASSERT_EQ(::mkfifo((m_saves / "Pipe.d2s").c_str(), 0600), 0);
    const struct {
        const char* name;
        const char* says;
    } cases[] = {
        {"Vanished.d2s", "0x2 (No such file or directory)"},
        {"Pipe.d2s", "0x5 (it is a pipe, not a regular file)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDialog();
        const fs::path path = Load(Plain("Stayer", 20));
        const fs::path chosen = m_saves / c.name;
        services.messages.shown.clear();
        LoadFile(chosen);

        ASSERT_EQ(services.messages.shown.size(), 1u);
        const ShownMessage& box = services.messages.shown[0];
        EXPECT_EQ(box.text, "Can't open file " + Q(chosen) + " for reading!\nException error = " + c.says);
        EXPECT_EQ(box.caption, "ERROR");
        EXPECT_EQ(box.icon, MessageIcon::Error);
        EXPECT_EQ(box.buttons, MessageButtons::Ok);

        EXPECT_EQ(State().m_name, "Stayer");
        EXPECT_FALSE(State().m_fileImage.empty());
        EXPECT_EQ(Dialog().Text(kName), "Stayer");
        EXPECT_EQ(Dialog().Text(kFilePath), Q(path));  // the control still shows the loaded file
        EXPECT_TRUE(IsControlEnabled(Dialog(), kSave));

        // The next exchange takes the shown path back, so a save goes to the loaded file.
        Click(Edit(Dialog(), kName));
        PressTab();
        EXPECT_EQ(State().m_filePath, path.string());
    }
}

TEST_F(EditorTest, RefusedFileIsReportedAndChangesNothing) {
    KESTRUNE_SKIP_WITHOUT_FIXTURES();
    const fs::path path = Load(Plain("Keeper", 20));
    TypeInto(Dialog(), kStrength, "88");
    PressTab();
    // Tab has made the state take 88 by now, so this copy holds the edited character. Its file
    // image is what the refused load must leave byte for byte.
    const CharacterState before = State();

    const fs::path later = fs::path(KESTRUNE_FIXTURES_DIR) / "Admin.d2s";  // file version 99
    ASSERT_TRUE(fs::exists(later));
    // The edit to 88 makes the unsaved question come first, so it is box 0 and the refusal is box
    // 1. Discard permits the load but does not itself throw the edit away: as the file is refused,
    // strength is still expected to be 88.
    services.messages.QueueAnswer(MessageResult::Discard);  // the question about the edit
    LoadFile(later);

    ASSERT_EQ(services.messages.shown.size(), 2u);
    const ShownMessage& box = services.messages.shown[1];
    EXPECT_TRUE(box.text.contains("file version 99")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("not loaded")) << box.text.toStdString();
    EXPECT_EQ(box.caption, "ERROR");
    EXPECT_EQ(box.icon, MessageIcon::Error);

    EXPECT_EQ(State().m_filePath, path.string());
    EXPECT_EQ(State().m_name, "Keeper");
    EXPECT_EQ(State().m_strength, 88u);
    EXPECT_EQ(State().m_fileImage, before.m_fileImage);
    EXPECT_EQ(Dialog().Text(kFilePath), Q(path));
    EXPECT_EQ(Dialog().Text(kStrength), "88");
    EXPECT_TRUE(IsControlEnabled(Dialog(), kStrength));
    EXPECT_TRUE(IsMenuPopupEnabled(Dialog(), 1));

    // Refused before any character was loaded: the window stays as it opened.
    services.messages.shown.clear();
    // Open replaces the window with a new one that holds no character and no edits, so this time
    // the refusal is the only box and needs no queued answer.
    Dialog().EndDialog(kIdCancel);
    Open();
    LoadFile(later);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_FALSE(State().loaded());
    EXPECT_FALSE(IsControlEnabled(Dialog(), kName));
    EXPECT_EQ(Dialog().Text(kFilePath), "");
}

// Loading over edits that are not saved asks first: Save saves them (with the save's own
// question) and loads only when the save happened; Discard loads; Cancel (and Escape) keep
// the window as it was.
TEST_F(EditorTest, ASecondLoadAsksBeforeItDropsEdits) {
    const QString kQuestion = "The character has changes that have not been saved.\nSave them before loading Again.d2s?";
    const struct {
        const char* what;
        std::vector<MessageResult> answers;  // the unsaved question's, then the save question's
        bool loads;
        std::uint32_t onDisk;  // the strength in the file afterwards
        const char* classOnDisk;
    } cases[] = {
        {"cancel", {MessageResult::Cancel}, false, 20, "Barbarian"},
        {"discard", {MessageResult::Discard}, true, 20, "Barbarian"},
        {"save, its question declined", {MessageResult::Save, MessageResult::No}, false, 20, "Barbarian"},
        {"save", {MessageResult::Save, MessageResult::Yes}, true, 150, "Amazon"},
    };
    for (const auto& c : cases) {
        // A row that ends in Cancel or a declined save leaves unsaved edits behind, and Load
        // accepts no box, so the window is dropped before the next row. Load then writes Again.d2s
        // afresh with strength 20 and class 4.
        ResetDialog();
        sample::SampleCharacter character = Plain("Again", 20);
        character.classIndex = 4;
        const fs::path path = Load(character);
        TypeInto(Dialog(), kStrength, "150");
        PressTab();
        PickEntry(Dialog(), kClassList, 0);
        ASSERT_EQ(State().m_classIndex, 0);

        services.messages.shown.clear();
        for (MessageResult answer : c.answers) services.messages.QueueAnswer(answer);
        LoadFile(path);
        ASSERT_GE(services.messages.shown.size(), 1u) << c.what;
        EXPECT_EQ(services.messages.shown[0].text, kQuestion) << c.what;
        EXPECT_EQ(services.messages.shown[0].caption, "*** WARNING ***");
        EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::SaveDiscardCancel);
        EXPECT_EQ(ReadCharacterFile(path).m_strength, c.onDisk) << c.what;
        EXPECT_EQ(ReadCharacterFile(path).m_classIndex, c.classOnDisk == std::string("Amazon") ? 0 : 4) << c.what;
        if (c.loads) {
            EXPECT_EQ(Dialog().Text(kStrength), QString::number(c.onDisk)) << c.what;
            EXPECT_EQ(Dialog().Text(kClassList), c.classOnDisk) << c.what;
        } else {
            EXPECT_EQ(Dialog().Text(kStrength), "150") << c.what;
            EXPECT_EQ(Dialog().Text(kClassList), "Amazon") << c.what;
        }
    }
}

// Load is triggered from the menu action, not with Click, because Click would move the focus to a
// button and so leave the refused 5 in the ordinary way. Here the strength edit still has the
// focus when the load disables it, and losing the focus like that must not bring the refusal up
// again.
TEST_F(EditorTest, LoadingFromTheMenuRunsNoCheckOfTheFieldItDisables) {
    Load(Plain("First", 20));
    TypeInto(Dialog(), kStrength, "5");
    PressTab();
    ASSERT_EQ(services.messages.shown.size(), 1u);  // refused; the focus is back in strength
    ASSERT_EQ(FocusedControlId(Dialog()), kStrength);

    services.messages.shown.clear();
    services.files.QueueChoice(QString::fromStdString(Write(Plain("Second", 30)).string()));
    services.messages.QueueAnswer(MessageResult::Discard);
    Dialog().MenuAction(kLoad)->trigger();
    ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();  // only the unsaved question
    EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::SaveDiscardCancel);
    EXPECT_EQ(State().m_name, "Second");
    EXPECT_EQ(Dialog().Text(kStrength), "20");
}

TEST_F(EditorTest, GoldAboveTheLoadedLevelsLimitsIsLoweredAfterOneWarning) {
    sample::SampleCharacter c = Plain("Hoarder", 5);
    c.goldPerson = 80000;  // limit 50000
    c.goldStash = 10;
    // Load would fail on the warning, so the window is opened and the file chosen separately.
    Open();
    LoadFile(Write(c));

    ASSERT_EQ(services.messages.shown.size(), 1u);
    const ShownMessage& box = services.messages.shown[0];
    EXPECT_EQ(box.text, "Gold values > legal values for your Level.  Setting gold values to maximum legal values.");
    EXPECT_EQ(box.caption, "*** WARNING ***");
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_EQ(Dialog().Text(kGoldPerson), "50000");
    // Both sums go to the limit, not just the one above it: 80000 comes down to 50000 and the
    // stash goes up from 10 to 50000.
    EXPECT_EQ(Dialog().Text(kGoldStash), "50000");
    EXPECT_EQ(State().m_goldOverLimit, 0);
}

// The help path must stay tied to the opening folder rather than follow the current one, since the
// load moves that from m_start to m_saves. SetUp made m_start current, and the page is written
// there before Load opens the window.
TEST_F(EditorTest, HelpPageStaysInTheFolderTheWindowOpenedIn) {
    std::ofstream(m_start / "kestrune.htm") << "<html></html>\n";
    const QString page = QString::fromStdString((m_start / "kestrune.htm").string());
    Load(Plain("Reader", 20));
    ASSERT_EQ(fs::current_path(), m_saves);
    EXPECT_EQ(Dialog().HelpFilePath(), page);
    Click(Dialog().Static(kHelpLink));
    ASSERT_EQ(services.shell.opened.size(), 1u);
    EXPECT_EQ(services.shell.opened[0], page);
}

}  // namespace
}  // namespace kestrune::test
