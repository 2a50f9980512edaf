// File > Reload from disk and File > Recent characters: the loaded file read again after the
// unsaved-edits question, and the last eight characters loaded, kept between windows.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "EditorTestSupport.h"
#include "app/RecentCharacters.h"

namespace kestrune::test {
namespace {

class ReloadRecentTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ForgetRecentCharacters();  // what the tests before left
    }

    bool CanUndo() { return IsMenuItemEnabled(Dialog(), kUndo); }

    // The entries as the menu shows them when it opens: text and whether they can be chosen.
    std::vector<std::pair<QString, bool>> RecentEntries() {
        QMenu* menu = Dialog().SubMenu(kRecentMenu);
        EXPECT_NE(menu, nullptr);
        if (!menu) return {};
        emit menu->aboutToShow();
        std::vector<std::pair<QString, bool>> entries;
        for (const QAction* action : menu->actions()) entries.emplace_back(action->text(), action->isEnabled());
        return entries;
    }
};

TEST_F(ReloadRecentTest, ReloadReadsTheFileAgainAfterTheUnsavedEditsQuestion) {
    Open();
    EXPECT_FALSE(IsMenuItemEnabled(Dialog(), kReload));  // nothing loaded yet
    const fs::path path = Load(Plain("Reloader", 10));
    EXPECT_TRUE(IsMenuItemEnabled(Dialog(), kReload));

    // The game saved the character meanwhile; the window holds an edit of its own.
    sample::SampleCharacter newer = Plain("Reloader", 20);
    Write(newer);
    TypeInto(Dialog(), kStrength, "77");
    PressTab();
    ASSERT_TRUE(CanUndo());

    services.messages.QueueAnswer(MessageResult::Cancel);
    Dialog().MenuAction(kReload)->trigger();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::SaveDiscardCancel);
    EXPECT_NE(services.messages.shown[0].text.indexOf("Reloader.d2s"), -1) << LastText();
    EXPECT_EQ(Shown(kStrength), "77");  // cancelled: the edit stays
    EXPECT_EQ(State().m_level, 10);

    services.messages.QueueAnswer(MessageResult::Discard);
    Dialog().MenuAction(kReload)->trigger();
    EXPECT_EQ(State().m_level, 20);
    EXPECT_EQ(Shown(kLevel), "20");
    EXPECT_EQ(Shown(kStrength), QString::number(newer.strength));
    EXPECT_FALSE(CanUndo());  // a new history, as after a load

    // Without edits nothing is asked; a file that has gone is reported and the character stays.
    services.messages.shown.clear();
    Dialog().MenuAction(kReload)->trigger();
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
    fs::remove(path);
    Dialog().MenuAction(kReload)->trigger();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(State().m_level, 20);
}

TEST_F(ReloadRecentTest, RecentCharactersKeepsTheLastEightNewestFirstAcrossWindows) {
    // The list lies in the run's own settings folder, never in the real home.
    const QString settings = QSettings(QStringLiteral("kestrune"), QStringLiteral("kestrune")).fileName();
    EXPECT_TRUE(settings.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/")) << settings.toStdString();
    EXPECT_FALSE(settings.startsWith(QDir::homePath() + "/.config/")) << settings.toStdString();

    Open();
    EXPECT_FALSE(Dialog().MenuAction(kRecentMenu)->isEnabled());  // none yet
    std::vector<fs::path> paths;
    for (int i = 0; i < 9; ++i) paths.push_back(Load(Plain("Recent" + std::to_string(i), 5)));
    LoadFile(paths[3]);  // again: it moves to the top, once

    ResetDialog();
    Open();  // a new window reads what the last one kept
    EXPECT_TRUE(Dialog().MenuAction(kRecentMenu)->isEnabled());
    fs::remove(paths[8]);
    const auto entries = RecentEntries();
    ASSERT_EQ(entries.size(), 8u);
    const int order[] = {3, 8, 7, 6, 5, 4, 2, 1};  // 0 fell off the end
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].first.toStdString(), "&" + std::to_string(i + 1) + " " + paths[order[i]].string());
        EXPECT_EQ(entries[i].second, order[i] != 8);  // a file that is gone is greyed
    }

    // Choosing one loads it, after the unsaved-edits question as the Open command asks it.
    Load(Plain("Editing", 3));
    TypeInto(Dialog(), kStrength, "55");
    PressTab();
    services.messages.QueueAnswer(MessageResult::Discard);
    QMenu* menu = Dialog().SubMenu(kRecentMenu);
    emit menu->aboutToShow();
    menu->actions().at(4)->trigger();  // under Editing, Recent3, Recent8 and Recent7: Recent6
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::SaveDiscardCancel);
    EXPECT_EQ(State().m_name, "Recent6");
    EXPECT_EQ(RecentEntries().front().first.toStdString(), "&1 " + paths[6].string());
}

TEST(RecentCharacterList, NewestFirstOnceAndAtMostEight) {
    QStringList list;
    for (const char* path : {"a", "b", "c", "b"}) list = WithRecentCharacter(list, QString::fromLatin1(path));
    EXPECT_EQ(list, QStringList({"b", "c", "a"}));
    for (int i = 0; i < 10; ++i) list = WithRecentCharacter(list, QString::number(i));
    EXPECT_EQ(list.size(), kRecentCharacterCount);
    EXPECT_EQ(list.front(), "9");
    EXPECT_EQ(list.back(), "2");
}

}  // namespace
}  // namespace kestrune::test
