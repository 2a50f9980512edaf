// The file dialogs of the window offer the save folder of every Wine prefix found, by name; the
// registry questions say where they looked.
#include "EditorTestSupport.h"
#include "tests/support/FakeHome.h"

namespace kestrune::test {
namespace {

using namespace ids106;
using testfiles::MakeGoodPrefix;

// Both commands must offer the same list in the same order: the prefix in use first, then the
// Lutris one, then the Proton one.
TEST_F(EditorTest, OpenAndRestoreOfferTheSaveFoldersOfEveryPrefixFound) {
    const fs::path lutris = MakeGoodPrefix(m_home / "Games/diablo-ii");
    const fs::path proton = MakeGoodPrefix(m_home / ".local/share/Steam/steamapps/compatdata/2536520/pfx", true);
    // Passed over: no registry, and a link that leads to itself.
    fs::create_directories(m_home / ".local/share/wineprefixes/empty");
    // The link's target is the relative name "loop", looked up in the link's own folder, so
    // following it never reaches a prefix.
    fs::create_directory_symlink("loop", m_home / ".local/share/wineprefixes/loop");
    Open();

    for (const int command : {kLoad, kRestoreBackup}) {
        // Emptied for each command, so that requests[0] below is the dialog this click opened.
        services.files.requests.clear();
        Click(Button(Dialog(), command));
        ASSERT_EQ(services.files.requests.size(), 1u) << command;
        QStringList offered;
        // fs::canonical resolves links and throws on a folder that does not exist, so an offered
        // place must be a real folder to compare equal.
        for (const SidebarPlace& place : services.files.requests[0].places)
            offered << place.name + " = " + QString::fromStdString(fs::canonical(place.folder.toStdString()).string());
        EXPECT_EQ(offered, (QStringList{"WINEPREFIX: prefix = " + QString::fromStdString(m_saves.string()),
                                        "Lutris: diablo-ii = " + QString::fromStdString(lutris.string()),
                                        "Proton: 2536520 = " + QString::fromStdString(proton.string())}))
            << command;
        // The dialog still starts where the registry of $WINEPREFIX says.
        EXPECT_EQ(fs::current_path(), m_saves);
    }
    // No file was chosen in either dialog, and the two folders passed over are not reported
    // either.
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(EditorTest, TheRegistryQuestionsSayWhereTheyLookedAndWhereElseToLook) {
    const fs::path lutris = MakeGoodPrefix(m_home / "Games/diablo-ii");
    WriteRegistry(true, false);
    Open();
    // Queued before the click, because the question comes up while the click is handled. Yes
    // ignores the error, so the file dialog still opens, which the request count below confirms.
    services.messages.QueueAnswer(MessageResult::Yes);
    Click(Button(Dialog(), kLoad));
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const ShownMessage& box = services.messages.shown[0];
    EXPECT_EQ(box.text, "Couldn't read Diablo II save path registry key!\nIgnore error?");
    EXPECT_EQ(box.buttons, MessageButtons::YesNo);
    const std::string hive = (m_prefix / "system.reg").string();
    // Each part is looked for on its own, so their order is left open. The closing "\n" in a part
    // pins the end of its line: a longer path after the prefix would not match.
    for (const std::string& part : std::vector<std::string>{"Wine prefix: " + m_prefix.string() + "\n", "Registry file read: " + hive + "\n",
                                   "Missing: the key Software\\Blizzard Entertainment\\Diablo II in " + hive +
                                       " has no value \"Save Path\"\n",
                                   std::string("WINEPREFIX="), std::string("sidebar"),
                                   "  Lutris: diablo-ii: " + lutris.string() + "/\n"})
        EXPECT_TRUE(box.details.contains(QString::fromStdString(part))) << part << "\n" << box.details.toStdString();
    ASSERT_EQ(services.files.requests.size(), 1u);
    // The one place left is the Lutris prefix; the first entry of the test above, WINEPREFIX,
    // drops out.
    EXPECT_EQ(services.files.requests[0].places.size(), 1) << "the prefix asked about has no save folder";
}

}  // namespace
}  // namespace kestrune::test
