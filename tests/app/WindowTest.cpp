// The main window as it opens and ends: title, icons, system menu, drop-down sizes, links,
// what can be used before a character is loaded, Enter, Escape and Exit.
#include <QLabel>
#include <QPushButton>

#include <QTimer>

#include <functional>

#include "EditorTestSupport.h"
#include "app/CEditorApp.h"
#include "platform/ui/ComboSizing.h"
#include "resources/LinkTargets.h"

namespace kestrune::test {
namespace {

// InitInstance does not return until the window has ended, so the steps that look at the window
// and close it are queued beforehand on a zero timer. They run once the window's own event loop
// turns.
TEST_F(EditorTest, ApplicationRunsTheWindowModallyAndEnds) {
    CEditorApp app;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        // A failed ASSERT leaves only this lambda, not the test. Then ran stays false, so the
        // check after InitInstance reports it as well.
        ASSERT_NE(app.MainWindow(), nullptr);
        // Noted while the window is up, because once InitInstance is back there is no main window
        // left to ask.
        ran = app.MainWindow()->Window()->isVisible();
        SendCommand(*app.MainWindow(), kExit);
    });
    // False is the expected result of an ordinary run here, not a sign of failure: the window has
    // already opened and closed by then.
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(ran);
    EXPECT_EQ(app.MainWindow(), nullptr);

    // The folder part is dropped and the rest is kept whole, suffix included, so "./kestrune-dev"
    // gives "kestrune-dev". With no path at all the plain program name stands in.
    EXPECT_EQ(CEditorApp::ProgramName("/usr/local/bin/kestrune"), "kestrune");
    EXPECT_EQ(CEditorApp::ProgramName("./kestrune-dev"), "kestrune-dev");
    EXPECT_EQ(CEditorApp::ProgramName(nullptr), "kestrune");
}

TEST_F(EditorTest, OpensTitledWithItsIconsAndReducedSystemMenu) {
    CEditorDlg& dlg = Open();
    EXPECT_EQ(WindowTitle(dlg), "Kestrune v1.70");
    EXPECT_FALSE(dlg.Icon(true).isNull());
    EXPECT_FALSE(dlg.Icon(false).isNull());
    EXPECT_FALSE(dlg.MinimizedIcon().isNull());

    // Restore (greyed), Move, Minimize, Close.
    const SystemMenu& menu = dlg.SystemMenuModel();
    // An ASSERT, since the lines below index entries 0 to 3 and must not go on with a shorter
    // menu.
    ASSERT_EQ(menu.Count(), 4);
    EXPECT_EQ(menu.CommandAt(0), SystemCommand::Restore);
    EXPECT_EQ(menu.CommandAt(1), SystemCommand::Move);
    EXPECT_EQ(menu.CommandAt(2), SystemCommand::Minimize);
    EXPECT_EQ(menu.CommandAt(3), SystemCommand::Close);
    // Restore is greyed because the window opens at its normal size. Minimizing turns this round,
    // as the next test shows.
    EXPECT_TRUE(menu.IsGreyedAt(0));
    EXPECT_FALSE(menu.IsGreyedAt(1));
    EXPECT_FALSE(menu.IsGreyedAt(2));

    // Title list 4 lines; class, location and hardcore lists as many as they hold.
    for (auto [id, lines] : {std::pair{kTitleList, 4}, {kClassList, 5}, {kLocationList, 4}, {kHardcoreList, 4}}) {
        EXPECT_EQ(dlg.DropDown(id)->maxVisibleItems(), lines) << id;
        EXPECT_GT(DroppedHeight(dlg.DropDown(id)), dlg.DropDown(id)->height()) << id;
    }
}

TEST_F(EditorTest, SystemMenuFollowsMinimizeAndRestore) {
    CEditorDlg& dlg = Open();
    // Held by reference so that the checks below see what the window changes in its menu. A copy
    // would stay as it was at opening.
    const SystemMenu& menu = dlg.SystemMenuModel();

    dlg.Window()->showMinimized();
    // The change of window state is delivered through events, so the pending ones are handled
    // before the menu is looked at.
    QApplication::processEvents();
    EXPECT_TRUE(menu.IsAvailable(SystemCommand::Restore));
    EXPECT_FALSE(menu.IsAvailable(SystemCommand::Move));
    EXPECT_FALSE(menu.IsAvailable(SystemCommand::Minimize));
    EXPECT_TRUE(menu.IsAvailable(SystemCommand::Close));

    dlg.Window()->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(menu.IsAvailable(SystemCommand::Restore));
    EXPECT_TRUE(menu.IsAvailable(SystemCommand::Move));
    EXPECT_TRUE(menu.IsAvailable(SystemCommand::Minimize));
}

TEST_F(EditorTest, BeforeLoadingOnlyLoadRestoreExitLinksAndFileAndHelpMenusWork) {
    CEditorDlg& dlg = Open();
    for (int id : {kLoad, kRestoreBackup, kExit}) EXPECT_TRUE(IsControlEnabled(dlg, id)) << id;
    for (int id : {kSave, kMaximizeAllStats, kMaximizeAllSkills, kMaximizeGold, kWaypointsQuests, kAlterSkills,
                   kAlterInventory, kMiscellaneous})
        EXPECT_FALSE(IsControlEnabled(dlg, id)) << id;
    // This goes through the field table rather than a list of ids, so a field added to the table
    // is covered without touching the test.
    for (const FieldEntry& field : MainFields()) EXPECT_FALSE(IsControlEnabled(dlg, ControlOf(field.id))) << field.name;
    // Save, Load and Restore Backup use one id for both the button and the menu entry. The two are
    // enabled separately on the screen, so the entries are checked on their own.
    EXPECT_FALSE(IsMenuItemEnabled(dlg, kSave));
    EXPECT_TRUE(IsMenuItemEnabled(dlg, kLoad));
    EXPECT_TRUE(IsMenuItemEnabled(dlg, kRestoreBackup));
    // Popups are addressed by their position in the menu bar. 0 and 2 are the File and Help menus,
    // usable before a load; the one between them is greyed as a whole.
    EXPECT_FALSE(IsMenuPopupEnabled(dlg, 1));
    EXPECT_TRUE(IsMenuPopupEnabled(dlg, 0));
    EXPECT_TRUE(IsMenuPopupEnabled(dlg, 2));

    // The values at construction.
    EXPECT_EQ(dlg.Text(kName), "");
    EXPECT_EQ(dlg.Text(kLevel), "0");
    EXPECT_EQ(dlg.Text(kStrength), "0");
    EXPECT_EQ(dlg.Text(kStatPointsEdit), "1");
    EXPECT_EQ(dlg.Text(kSkillPointsEdit), "1");
    // -1 means that no entry is selected, which differs from 0, the first entry.
    EXPECT_EQ(dlg.SelectedIndex(kLocationList), -1);
    EXPECT_EQ(dlg.Check(kStatPointsBox), 0);
}

TEST_F(EditorTest, LinksHaveTheirTargetsAndStyles) {
    // Written before the window opens, so the page exists whenever the help path is looked up. The
    // stream is a temporary: it closes at the end of the statement, which puts the text on disk.
    std::ofstream(m_start / "kestrune.htm") << "<html></html>\n";  // the page in the current folder comes first
    CEditorDlg& dlg = Open();
    const unsigned asCreated = CHyperLink::kDefaultStyle;
    // Clears one style bit and sets another, leaving the rest of the default as it is, so a change
    // to the default style carries over to the pictures too.
    const unsigned picture = (asCreated & ~CHyperLink::kUnderline) | CHyperLink::kDownClick;
    const struct {
        int id;
        const char* target;
        unsigned style;
    } links[] = {
        {kLogoLink, kLogoLinkTarget, picture},
        {kFanSiteLink, kFanSiteLinkTarget, picture},
        {kHomePageLink, kHomePageLinkTarget, asCreated},
        {kMailLink, kMailLinkTarget, asCreated},
    };
    // The help link is not in the table, because its target depends on the test's start folder and
    // is known only at run time.
    for (const auto& link : links) {
        EXPECT_EQ(dlg.Link(link.id).URL(), link.target) << link.id;
        EXPECT_EQ(dlg.Link(link.id).LinkStyle(), link.style) << link.id;
        // Compares pointers: the link has to sit on this very control, not on another one with the
        // same look.
        EXPECT_EQ(dlg.Link(link.id).Label(), dlg.Static(link.id)) << link.id;
    }
    // The table above compares the link with its constant and would pass whatever that constant
    // held. This line checks the constant's own form.
    EXPECT_TRUE(dlg.Link(kMailLink).URL().startsWith("mailto:"));

    CHyperLink& help = dlg.Link(kHelpLink);
    const QString page = QString::fromStdString((m_start / "kestrune.htm").string());
    EXPECT_EQ(dlg.HelpFilePath(), page);
    EXPECT_EQ(help.URL(), page);
    EXPECT_TRUE(help.LinkStyle() & CHyperLink::kUnderline);
    // 12 points holds at the standard desktop font. The window's fonts grow with a larger one, so
    // at a ratio of 1.6 it would be 19.2.
    EXPECT_EQ(help.Font().pointSize(), 12);
    EXPECT_TRUE(help.Font().underline());
}

TEST_F(EditorTest, LinksOpenTheirTargetsBeforeAnyLoad) {
    CEditorDlg& dlg = Open();
    Click(dlg.Static(kHomePageLink));
    Click(dlg.Static(kLogoLink));
    // Two clicks and exactly two entries: each click opens its target once, and the entries keep
    // the order of the clicks.
    ASSERT_EQ(services.shell.opened.size(), 2u);
    EXPECT_EQ(services.shell.opened[0], kHomePageLinkTarget);
    EXPECT_EQ(services.shell.opened[1], kLogoLinkTarget);
    EXPECT_TRUE(dlg.Link(kHomePageLink).Visited());

    // "HTML help" in the Help menu opens the page as the link does.
    dlg.MenuAction(kHtmlHelp)->trigger();
    ASSERT_EQ(services.shell.opened.size(), 3u);
    EXPECT_EQ(services.shell.opened[2], dlg.HelpFilePath());

    // A page that cannot be opened is reported, and the window goes on.
    services.shell.QueueFailure("No such file");
    // This is the first opening after the failure was queued, so it is the one that fails. Only
    // the start of the message is compared, leaving the wording after it free.
    Click(dlg.Static(kHelpLink));
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_TRUE(services.messages.shown[0].text.startsWith("Can't open link:"));
    EXPECT_FALSE(dlg.IsEnded());
}

TEST_F(EditorTest, EnterKeepsTheWindowOpenEscapeEndsIt) {
    Load(Plain("Keeper", 10));
    CEditorDlg& dlg = Dialog();
    for (int id : {kName, kStrength, kGoldPerson}) {
        // The click gives the edit the focus first, so Enter arrives as it would from a user in
        // that field.
        Click(Edit(dlg, id));
        SendKey(Edit(dlg, id), Qt::Key_Return);
        EXPECT_FALSE(dlg.IsEnded()) << id;
    }
    dlg.DropDown(kClassList)->setFocus(Qt::TabFocusReason);
    SendKey(dlg.DropDown(kClassList), Qt::Key_Return);
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_TRUE(dlg.Window()->isVisible());

    // The focus is still on the class list, so Escape starts at a child control and has to reach
    // the window from there.
    SendKey(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), kIdCancel);
    // No question on closing also shows that Enter in the fields left no unsaved change behind.
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
}

TEST_F(EditorTest, ExitWithoutEditsEndsWithResultZeroWithoutAsking) {
    Load(Plain("Leaver", 10));
    // The field has been typed in but holds the loaded value, so unsaved changes must be judged by
    // value and not by whether a field was touched.
    TypeInto(Dialog(), kStrength, QString::number(State().m_strength));  // the same value again
    Click(Button(Dialog(), kExit));
    EXPECT_TRUE(Dialog().IsEnded());
    // Exit ends with 0 while Escape and the close box end with kIdCancel, so the result tells the
    // ways apart.
    EXPECT_EQ(Dialog().Result(), 0);
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
}

// Escape, "E&xit" and the close box with an edit that is not saved: the Save/Discard/Cancel
// question. Cancel keeps the window open with the edit in place, and so does Save when its own
// question is declined; Save with the save made closes, and so does Discard.
TEST_F(EditorTest, UnsavedEditsAskBeforeTheWindowCloses) {
    const QString kQuestion = "The character has changes that have not been saved.\nSave them before closing?";
    const struct {
        const char* how;
        std::function<void(CEditorDlg&)> close;
        int result;
    } ways[] = {
        {"Escape", [](CEditorDlg&) { SendKey(QApplication::focusWidget(), Qt::Key_Escape); }, kIdCancel},
        {"Exit", [](CEditorDlg& dlg) { Click(Button(dlg, kExit)); }, 0},
        {"close box", [](CEditorDlg& dlg) { dlg.Window()->close(); }, kIdCancel},
    };
    // Each answer is tried with each way of closing, 3 x 4 = 12 rounds. For example, Save followed
    // by No declines the write: the window stays open and the file still has 20. Save followed by
    // Yes closes it with 99 on disk.
    const struct {
        const char* what;
        std::vector<MessageResult> answers;  // the unsaved question's, then the save question's
        bool closes;
        const char* onDisk;  // the strength in the file afterwards
    } answers[] = {
        {"cancel", {MessageResult::Cancel}, false, "20"},
        {"save, its question declined", {MessageResult::Save, MessageResult::No}, false, "20"},
        {"discard", {MessageResult::Discard}, true, "20"},
        {"save", {MessageResult::Save, MessageResult::Yes}, true, "99"},
    };
    for (const auto& way : ways) {
        for (const auto& answer : answers) {
            // A round may leave an ended window, or an open one still holding the unsaved 99. Each
            // round therefore starts with a new window and a newly loaded file.
            ResetDialog();
            const fs::path path = Load(Plain("Editor", 10));
            CEditorDlg& dlg = Dialog();
            TypeInto(dlg, kStrength, "99");  // still in the field: counts as it would be taken
            // Drops whatever was shown so far, so that entry 0 below is the unsaved question.
            services.messages.shown.clear();
            for (MessageResult given : answer.answers) services.messages.QueueAnswer(given);
            way.close(dlg);
            // At least one rather than exactly one, because the rounds answered with Save go on to
            // the save question.
            ASSERT_GE(services.messages.shown.size(), 1u) << way.how << ", " << answer.what;
            EXPECT_EQ(services.messages.shown[0].text, kQuestion) << way.how;
            EXPECT_EQ(services.messages.shown[0].caption, "*** WARNING ***");
            EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::SaveDiscardCancel);
            EXPECT_EQ(dlg.IsEnded(), answer.closes) << way.how << ", " << answer.what;
            // The result is compared only for a window that has ended; one kept open must still
            // show the typed 99 instead.
            if (answer.closes) EXPECT_EQ(dlg.Result(), way.result) << way.how;
            else EXPECT_EQ(dlg.Text(kStrength), "99") << way.how << ", " << answer.what;
            // Read back from the file and not from the window, which would show 99 whether or not
            // it was saved.
            EXPECT_EQ(QString::number(ReadCharacterFile(path).m_strength), answer.onDisk) << way.how << ", " << answer.what;
        }
    }
}

TEST_F(EditorTest, ASavedEditNoLongerAsks) {
    Load(Plain("Saved", 10));
    // Taking a level also moves the experience, so the save has to settle more than the field
    // typed in.
    TypeInto(Dialog(), kLevel, "12");
    services.messages.QueueAnswer(MessageResult::Yes);
    Click(Button(Dialog(), kSave));
    // The save question is among the messages. Left there, it would fail the final check that
    // closing asked nothing.
    services.messages.shown.clear();
    SendKey(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(Dialog().IsEnded());
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
}

TEST_F(EditorTest, CloseBoxEndsTheWindow) {
    CEditorDlg& dlg = Open();
    dlg.Window()->close();
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), kIdCancel);
}

TEST_F(EditorTest, LaterCommandsOnlyGiveNotice) {
    Load(Plain("Noticed", 10));
    // A copy, not a reference, so it keeps the values from before the commands run.
    const CharacterState before = State();
    const struct {
        int id;
        const char* text;
    } commands[] = {
        {kWaypointsQuests, "Waypoint and Quest editing is being fixed.  It will be enabled in the next version."},
        {kMiscellaneous, "Imbue and Reset Secret Cow Level are being fixed.  They will be enabled in the next version."},
    };
    for (const auto& command : commands) {
        services.messages.shown.clear();
        Click(Button(Dialog(), command.id));
        ASSERT_EQ(services.messages.shown.size(), 1u) << command.id;
        EXPECT_EQ(services.messages.shown[0].text, command.text);
        EXPECT_EQ(services.messages.shown[0].caption, "*** WARNING ***");
        EXPECT_EQ(services.messages.shown[0].icon, MessageIcon::None);
        EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::Ok);
        // The Edit menu's entry runs the same handler.
        Dialog().MenuAction(command.id)->trigger();
        // The list is not cleared between the button and the menu entry, so the entry's notice
        // makes the count two.
        EXPECT_EQ(services.messages.shown.size(), 2u) << command.id;
    }
    // Compared after both commands have run from button and menu, so a change made by any of the
    // four runs shows here.
    EXPECT_EQ(State().m_strength, before.m_strength);
    EXPECT_EQ(State().m_skillLevels, before.m_skillLevels);
    EXPECT_EQ(State().m_fileImage, before.m_fileImage);
}

}  // namespace
}  // namespace kestrune::test
