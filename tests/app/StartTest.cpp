// Starting the editor: kestrune FILE loads the file as the Load button does with a chosen file,
// --help and --version print; the help page is found wherever the editor starts.
#include <QTimer>

#include "EditorTestSupport.h"
#include "app/CEditorApp.h"
#include "app/HelpPage.h"
#include "resources/Version.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RunCli.h"

namespace kestrune::test {
namespace {

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

void Touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "<html></html>\n";
}

// Runs the application object with `file` to load at start, and hands the open window to
// `look` once the start has been handled.
template <typename Look>
void RunWithStartFile(const QString& file, Look look) {
    CEditorApp app;
    app.OpenAtStart(file);
    bool looked = false;
    QTimer::singleShot(0, [&] {
        // The start file is loaded by the first turn of the window's loop; look after it.
        QTimer::singleShot(0, [&] {
            ASSERT_NE(app.MainWindow(), nullptr);
            look(*app.MainWindow());
            looked = true;
            SendCommand(*app.MainWindow(), kExit);
        });
    });
    app.InitInstance();
    EXPECT_TRUE(looked);
}

TEST_F(EditorTest, StartFileIsLoadedWithoutTheRegistryOrTheFileDialog) {
    WriteRegistry(false, false);  // any lookup would ask its questions
    const fs::path path = Write(sample::TypicalCharacter());
    RunWithStartFile(Q(path), [&](CEditorDlg& dlg) {
        EXPECT_TRUE(services.messages.shown.empty()) << LastText();
        EXPECT_TRUE(services.files.requests.empty());
        EXPECT_EQ(dlg.Text(kFilePath), Q(path));
        EXPECT_EQ(dlg.Text(kName), "Merlina");
        EXPECT_EQ(dlg.Text(kClassList), "Sorceress");
        EXPECT_EQ(dlg.Text(kLevel), "30");
        EXPECT_EQ(dlg.Text(kGoldPerson), "120000");
        EXPECT_TRUE(IsControlEnabled(dlg, kSave));
        EXPECT_TRUE(IsMenuPopupEnabled(dlg, 1));
        EXPECT_EQ(fs::current_path(), m_start);  // no save folder was looked up
    });
}

TEST_F(EditorTest, StartFileGetsTheMessagesOfTheLoadButton) {
    std::vector<std::uint8_t> cut = sample::BuildCharacterFile(Plain("Cut", 5));
    cut.resize(cut.size() / 2);
    const fs::path shortFile = m_saves / "Cut.d2s";
    std::ofstream(shortFile, std::ios::binary).write(reinterpret_cast<const char*>(cut.data()), std::streamsize(cut.size()));
    std::vector<fs::path> cases = {m_saves / "Missing.d2s", shortFile};
    if (HaveFixtures()) cases.push_back(fs::path(KESTRUNE_FIXTURES_DIR) / "Admin.d2s");  // a later version
    for (const fs::path& file : cases) {
        SCOPED_TRACE(file.string());
        services.messages.shown.clear();
        Open();
        LoadFile(file);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        const ShownMessage byButton = services.messages.shown[0];
        Dialog().EndDialog(kIdCancel);

        services.messages.shown.clear();
        RunWithStartFile(Q(file), [&](CEditorDlg& dlg) {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_EQ(services.messages.shown[0].text, byButton.text);
            EXPECT_EQ(services.messages.shown[0].caption, byButton.caption);
            EXPECT_EQ(services.messages.shown[0].icon, byButton.icon);
            EXPECT_FALSE(dlg.State().loaded());
            EXPECT_FALSE(IsControlEnabled(dlg, kName));
        });
    }
}

TEST_F(EditorTest, HelpPageIsFoundWhereverTheEditorStarts) {
    const fs::path current = m_root / "current", program = m_root / "tree" / "bin", build = m_root / "build";
    const fs::path installed = m_root / "tree" / "share" / "kestrune" / "kestrune.htm";
    fs::create_directories(current);
    fs::create_directories(program);
    const HelpPlaces places{Q(current), Q(program), Q(build)};

    // Nowhere: the current folder's page, so that the link's warning names it.
    EXPECT_EQ(FindHelpPage(places), Q(current / "kestrune.htm"));
    Touch(build / "kestrune.htm");
    EXPECT_EQ(FindHelpPage(places), Q(build / "kestrune.htm"));
    Touch(installed);
    EXPECT_EQ(FindHelpPage(places), Q(installed));
    Touch(current / "kestrune.htm");
    EXPECT_EQ(FindHelpPage(places), Q(current / "kestrune.htm"));
    // A folder of that name is no page.
    fs::remove(current / "kestrune.htm");
    fs::create_directory(current / "kestrune.htm");
    EXPECT_EQ(FindHelpPage(places), Q(installed));

    // The window started from a folder without the page finds the build tree's copy.
    ASSERT_FALSE(fs::exists(m_start / "kestrune.htm"));
    CEditorDlg& dlg = Open();
    EXPECT_TRUE(fs::is_regular_file(dlg.HelpFilePath().toStdString())) << dlg.HelpFilePath().toStdString();
    EXPECT_EQ(dlg.Link(kHelpLink).URL(), dlg.HelpFilePath());
}

TEST_F(EditorTest, HelpAndVersionPrintWithoutAWindowSystem) {
    const auto run = [&](const std::string& arguments) {
        return testfiles::RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                         testfiles::ShellQuote(KESTRUNE_EDITOR_PATH) + " " + arguments,
                                     m_root);
    };
    const testfiles::CliRun help = run("--help");
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.out.rfind("Usage: kestrune [options] [FILE]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos);
    const testfiles::CliRun version = run("--version");
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, "kestrune " + std::string(kVersion) + "\n");

    // Wrong use ends with status 1 and says why, before any window opens.
    const testfiles::CliRun wrong = testfiles::RunProgram(
        "QT_QPA_PLATFORM=offscreen " + testfiles::ShellQuote(KESTRUNE_EDITOR_PATH) + " one.d2s two.d2s", m_root);
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.err.find("one file at most"), std::string::npos) << wrong.err;
}

}  // namespace
}  // namespace kestrune::test
