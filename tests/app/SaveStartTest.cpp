// Every way a save starts takes the field being typed in as leaving it would, before anything
// is written; and File > Save character as, which writes the character file alone elsewhere.
#include <functional>

#include "EditorTestSupport.h"
#include "tables/ExperienceTable.h"
#include "tests/support/TestFiles.h"

namespace kestrune::test {
namespace {

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

TEST_F(EditorTest, EveryWayOfSavingTakesTheFocusedFieldAsLeavingItWould) {
    const fs::path copy = m_root / "elsewhere" / "Typer.d2s";
    const struct Way {
        const char* name;
        std::function<void(QWidget* field)> start;
        bool asksUnsaved;  // the question about unsaved changes comes first, answered Save
        bool saveAs;       // the character goes to `copy`, a new file: no save question
    } ways[] = {
        {"the button", [this](QWidget*) { Click(Button(Dialog(), kSave)); }, false, false},
        {"Ctrl+S", [](QWidget* field) { SendKey(field, Qt::Key_S, Qt::ControlModifier); }, false, false},
        {"File > Save character", [this](QWidget*) { Dialog().MenuAction(kSave)->trigger(); }, false, false},
        {"Save in the unsaved-edits question",
         [](QWidget* field) { SendKey(field, Qt::Key_Q, Qt::ControlModifier); }, true, false},
        {"Save character as",
         [](QWidget* field) { SendKey(field, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); }, false, true},
    };
    // A level-40 character; gold on person may be 400000 at that level.
    const struct Field {
        const char* what;
        int id;
        QString typed;
        QString refusal;  // empty: taken, and it moves another value
    } fields[] = {
        {"a level, which moves the experience", kLevel, "33", ""},
        {"gold above the level's limit", kGoldPerson, "900000", "Please enter an integer between 0 and 400000."},
        {"an experience above the last level's", kExperience, "3600000000",
         "Please enter an integer between 0 and 3520485254."},
    };
    for (const Way& way : ways) {
        for (const Field& field : fields) {
            SCOPED_TRACE(std::string(way.name) + ", " + field.what);
            ResetDialog();
            fs::remove_all(m_saves);
            fs::remove_all(copy.parent_path());
            fs::create_directories(m_saves);
            fs::create_directories(copy.parent_path());
            const fs::path path = Load(Plain("Typer", 40));
            const testfiles::Bytes before = testfiles::ReadBytes(path);
            TypeInto(Dialog(), field.id, field.typed);
            QWidget* edit = Dialog().Control(field.id);
            services.messages.shown.clear();
            if (way.asksUnsaved) services.messages.QueueAnswer(MessageResult::Save);
            if (!way.saveAs) services.messages.QueueAnswer(MessageResult::Yes);
            if (way.saveAs && field.refusal.isEmpty()) services.files.QueueChoice(Q(copy));  // asked only then
            const std::size_t dialogsBefore = services.files.requests.size();
            way.start(edit);

            const auto& shown = services.messages.shown;
            const std::size_t first = way.asksUnsaved ? 1 : 0;
            if (!field.refusal.isEmpty()) {
                // The message, the refused text selected, nothing saved and nothing else asked.
                EXPECT_EQ(shown.size(), first + 1) << LastText();
                if (shown.size() > first) EXPECT_EQ(shown[first].text, field.refusal);
                EXPECT_EQ(QApplication::focusWidget(), edit);
                EXPECT_EQ(Edit(Dialog(), field.id)->selectedText(), field.typed);
                EXPECT_EQ(testfiles::ReadBytes(path), before);
                EXPECT_FALSE(fs::exists(path.string() + ".bak0000"));
                EXPECT_FALSE(fs::exists(copy));
                EXPECT_EQ(services.files.requests.size(), dialogsBefore) << "no file dialog after a refusal";
                EXPECT_EQ(State().m_level, 40) << "a refused value moves nothing";
                continue;
            }
            // The level was taken with its check: the file holds level 33 with level 33's experience.
            const fs::path saved = way.saveAs ? copy : path;
            if (!fs::exists(saved)) {
                ADD_FAILURE() << "not saved: " << LastText();
                continue;
            }
            const CharacterState onDisk = ReadCharacterFile(saved);
            EXPECT_EQ(onDisk.m_level, 33);
            EXPECT_EQ(onDisk.m_experience, ExperienceThreshold(33));
            if (!way.saveAs && shown.size() > first)
                EXPECT_TRUE(shown[first].details.contains("Level: 40 -> 33")) << shown[first].details.toStdString();
        }
    }
}

// Save character as: a new file is written at once and the window holds it; a file there is
// replaced only after Yes, and backed up first; a place that cannot be written is refused
// before anything is asked. Only the character file is written.
TEST_F(EditorTest, SaveCharacterAsWritesTheCharacterFileAloneWhereThePlayerChooses) {
    const QString onlyTheFile = "Only the character file was written: the key and map files were not copied.";
    const fs::path path = Load(Plain("Copier", 20));
    const testfiles::Bytes original = testfiles::ReadBytes(path);
    const fs::path elsewhere = m_root / "elsewhere";
    fs::create_directories(elsewhere);
    TypeInto(Dialog(), kStrength, "123");

    // Refused: a folder is no file to write; nothing asked, nothing written.
    services.messages.shown.clear();
    services.files.QueueChoice(Q(elsewhere));
    Dialog().MenuAction(kSaveAs)->trigger();
    ASSERT_EQ(services.files.requests.size(), 2u);
    const OpenFileRequest& request = services.files.requests[1];
    EXPECT_TRUE(request.forSaving);
    EXPECT_EQ(request.title, "Save character as");
    EXPECT_EQ(request.filter, "Diablo 2 save games (*.d2s)|*.d2s||");
    EXPECT_EQ(request.defaultExtension, "d2s");
    EXPECT_EQ(request.folder, Q(m_saves));
    ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
    EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(services.messages.shown[0].text.startsWith("Can't write file " + Q(elsewhere))) << LastText();
    EXPECT_EQ(Shown(kFilePath), Q(path));

    // A file that exists: No keeps it; Yes backs it up and replaces it.
    const fs::path taken = elsewhere / "Taken.d2s";
    std::ofstream(taken) << "someone else's file";
    const testfiles::Bytes takenBefore = testfiles::ReadBytes(taken);
    const QString question = Q(taken) + " already exists.\nReplace it with the edited character?  A copy of it is "
                                        "kept as the backup " + Q(taken) + ".bak0000.";
    for (const bool yes : {false, true}) {
        services.messages.shown.clear();
        services.files.QueueChoice(Q(taken));
        if (yes) services.messages.QueueAnswer(MessageResult::Yes);
        Dialog().MenuAction(kSaveAs)->trigger();
        ASSERT_GE(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].text, question);
        EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::YesNoDefaultNo);
        if (!yes) {
            EXPECT_EQ(services.messages.shown.size(), 1u) << LastText();
            EXPECT_EQ(testfiles::ReadBytes(taken), takenBefore);
            EXPECT_FALSE(fs::exists(taken.string() + ".bak0000"));
            EXPECT_EQ(Shown(kFilePath), Q(path));
            continue;
        }
        ASSERT_EQ(services.messages.shown.size(), 2u) << LastText();
        EXPECT_EQ(services.messages.shown[1].text, "Created backup of save game to " + Q(taken) +
                                                       ".bak0000.\nWrote the edited character to " + Q(taken) +
                                                       ".\n" + onlyTheFile);
        EXPECT_EQ(testfiles::ReadBytes(taken.string() + ".bak0000"), takenBefore);
        EXPECT_EQ(ReadCharacterFile(taken).m_strength, 123u);
    }

    // A new file: written without a question, with no key or map files beside it; the
    // character file it was loaded from stays, and the window now holds the new file.
    const fs::path fresh = elsewhere / "Copier.d2s";
    services.messages.shown.clear();
    services.files.QueueChoice(Q(elsewhere / "Copier"));  // the extension is added
    TypeInto(Dialog(), kStrength, "124");
    SendKey(Dialog().Control(kStrength), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
    EXPECT_EQ(services.messages.shown[0].text, "Wrote the edited character to " + Q(fresh) + ".\n" + onlyTheFile);
    EXPECT_EQ(ReadCharacterFile(fresh).m_strength, 124u);
    EXPECT_FALSE(fs::exists(elsewhere / "Copier.key"));
    EXPECT_FALSE(fs::exists(elsewhere / "Copier.ma0"));
    EXPECT_EQ(testfiles::ReadBytes(path), original);
    EXPECT_EQ(Shown(kFilePath), Q(fresh));
    EXPECT_EQ(State().m_filePath, fresh.string());

    // Nothing is unsaved, and the next save goes to the new file, after its backup.
    TypeInto(Dialog(), kStrength, "125");
    services.messages.shown.clear();
    services.messages.QueueAnswer(MessageResult::Yes);
    Dialog().MenuAction(kSave)->trigger();
    ASSERT_EQ(services.messages.shown.size(), 2u) << LastText();
    EXPECT_EQ(services.messages.shown[1].text, "Created backup of save game to " + Q(fresh) +
                                                   ".bak0000.\n1 value changed.");
    EXPECT_EQ(ReadCharacterFile(fresh).m_strength, 125u);
    EXPECT_EQ(ReadCharacterFile(fresh.string() + ".bak0000").m_strength, 124u);
    EXPECT_EQ(testfiles::ReadBytes(path), original);
}

}  // namespace
}  // namespace kestrune::test
