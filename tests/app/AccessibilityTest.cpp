// What a screen reader finds in the main window: every control that can take the focus has a
// name, edits and lists are named after their labels, the links say where they lead.
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <set>
#include <span>

#include "EditorTestSupport.h"
#include "resources/LinkTargets.h"

namespace kestrune::test {
namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

// The label a screen reader on Linux announces with the control: its "labelled by" relation.
QString LabelledBy(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face) return {};
    for (const auto& [other, relation] : face->relations(QAccessible::Label))
        if (other) return other->text(QAccessible::Name);
    return {};
}

TEST_F(EditorTest, EveryFocusableControlHasAName) {
    // Loaded, so that every control is enabled and the lists hold values that must not be
    // mistaken for names.
    Load(Plain("Walker", 10));
    const QList<QWidget*> widgets = Dialog().Window()->findChildren<QWidget*>();
    int focusable = 0;
    for (QWidget* widget : widgets) {
        if (widget->focusPolicy() == Qt::NoFocus || widget->isHidden()) continue;
        ++focusable;
        EXPECT_FALSE(AccessibleText(widget, QAccessible::Name).isEmpty())
            << widget->metaObject()->className() << " " << Dialog().ControlId(widget);
    }
    EXPECT_GT(focusable, 0);
}

TEST_F(EditorTest, EditsListsAndBoxesCarryTheirLabelsNames) {
    // Loaded, so that the drop-downs show a value: on Linux a drop-down's name is the value it
    // shows, and screen readers announce its label through the "labelled by" relation.
    Load(Plain("Walker", 10));
    CEditorDlg& dlg = Dialog();
    const std::pair<int, const char*> names[] = {
        {kFilePath, "Filename"},       {kName, "Name"},
        {kLevel, "Level"},             {kExperience, "Experience"},
        {kStrength, "Strength"},       {kDexterity, "Dexterity"},
        {kVitality, "Vitality"},       {kEnergy, "Energy"},
        {kGoldPerson, "Gold on person"}, {kGoldStash, "Gold in stash"},
        {kLife, "Life, Current"},      {kMaxLife, "Life, Max"},
        {kMana, "Mana, Current"},      {kMaxMana, "Mana, Max"},
        {kStamina, "Stamina, Current"}, {kMaxStamina, "Stamina, Max"},
        {kStatPointsBox, "Stat points to allocate?"}, {kStatPointsEdit, "Stat points to allocate"},
        {kSkillPointsBox, "Skill points to allocate?"}, {kSkillPointsEdit, "Skill points to allocate"},
    };
    for (const auto& [id, name] : names) {
        QWidget* control = dlg.Control(id);
        ASSERT_NE(control, nullptr) << id;
        EXPECT_EQ(AccessibleText(control, QAccessible::Name).toStdString(), name) << id;
    }
    // The labels beside the controls are their buddies, the relation assistive tools follow.
    const std::pair<int, const char*> labelled[] = {
        {kTitleList, "Title"}, {kClassList, "Class"}, {kLocationList, "Location"},
        {kHardcoreList, "Hardcore Mode"}, {kName, "Name"}, {kLevel, "Level"},
        {kLife, "Life"}, {kGoldStash, "Gold in stash"},
    };
    for (const auto& [id, label] : labelled) EXPECT_EQ(LabelledBy(dlg.Control(id)).toStdString(), label) << id;
    // Where the platform does not name a drop-down by its value, the label's text names it.
    for (const auto& [id, label] : std::span(labelled).first(4))
        EXPECT_EQ(dlg.Control(id)->accessibleName().toStdString(), label) << id;
    // The texts on screen stay as they were.
    EXPECT_EQ(dlg.Text(kStatPointsBox), "Stat points to allocate?");
}

TEST_F(EditorTest, LinksAreNamedByPurposeAndDescribedByTarget) {
    CEditorDlg& dlg = Open();
    const struct {
        int id;
        const char* name;
    } links[] = {
        {kLogoLink, "Kestrune web page"},
        {kFanSiteLink, "Kestrune fan site"},
        {kHomePageLink, "Visit the Kestrune web page for news!"},
        {kMailLink, "The Kestrune developers"},
        {kHelpLink, "Read Help file"},
    };
    for (const auto& link : links) {
        QLabel* label = dlg.Static(link.id);
        EXPECT_EQ(AccessibleText(label, QAccessible::Name).toStdString(), link.name) << link.id;
        EXPECT_EQ(AccessibleText(label, QAccessible::Description), dlg.Link(link.id).URL()) << link.id;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Link) << link.id;
        EXPECT_TRUE(face->state().focusable) << link.id;
        EXPECT_TRUE(face->state().linked) << link.id;
    }
    EXPECT_EQ(dlg.Link(kLogoLink).URL(), kLogoLinkTarget);
}

// The keyboard reaches every link: Tab stops at each, Enter and Space open it, a frame marks
// the one with the focus; an assistive tool's press action opens it too.
TEST_F(EditorTest, LinksAreInTheTabChainAndOpenWithEnterOrSpace) {
    CEditorDlg& dlg = Open();
    std::set<int> reached;
    SetFocusTo(dlg, kLoad);
    for (int i = 0; i < 100 && reached.insert(FocusedControlId(dlg)).second; ++i) PressTab();
    for (int id : {kLogoLink, kFanSiteLink, kHomePageLink, kMailLink, kHelpLink})
        EXPECT_TRUE(reached.count(id)) << id;

    QLabel* help = dlg.Static(kHelpLink);
    help->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(help->hasFocus());
    auto* mark = help->findChild<QWidget*>("focusMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->geometry(), help->rect());
    SendKey(help, Qt::Key_Return);
    SendKey(help, Qt::Key_Space);
    ASSERT_EQ(services.shell.opened.size(), 2u);
    EXPECT_EQ(services.shell.opened[0], dlg.Link(kHelpLink).URL());
    EXPECT_FALSE(dlg.IsEnded());  // Enter was the link's, not the window's

    QLabel* mail = dlg.Static(kMailLink);
    SetFocusTo(dlg, kMailLink);
    EXPECT_FALSE(mark->isVisible());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(mail);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(services.shell.opened.size(), 3u);
    EXPECT_EQ(services.shell.opened[2], dlg.Link(kMailLink).URL());
    EXPECT_TRUE(face->state().traversed);  // opened: visited
}

// F10 opens the first menu; Alt alone selects its title, drawn as highlighted as an open one.
TEST_F(EditorTest, TheKeyboardReachesTheMenuBar) {
    CEditorDlg& dlg = Open();
    QMenuBar* bar = MenuBar(dlg);
    ASSERT_NE(bar, nullptr);
    QAction* file = bar->actions().value(0);
    ASSERT_NE(file, nullptr);
    SetFocusTo(dlg, kLoad);
    const QImage idle = bar->grab().toImage();

    // Alt, pressed and let go alone (the toolkit sees it first as a shortcut override).
    QWidget* field = QApplication::focusWidget();
    ASSERT_NE(field, nullptr);
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(field, &override);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(field, &release);
    EXPECT_TRUE(bar->hasFocus());
    EXPECT_EQ(bar->activeAction(), file);
    const QRect title = bar->actionGeometry(file);
    EXPECT_NE(bar->grab(title).toImage(), idle.copy(title)) << "the selected title looks as it did";
    SendKey(bar, Qt::Key_Escape);
    EXPECT_FALSE(file->menu()->isVisible());

    SetFocusTo(dlg, kLoad);
    SendKey(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_EQ(bar->activeAction(), file);
    EXPECT_TRUE(file->menu()->isVisible());
    file->menu()->close();
}

}  // namespace
}  // namespace kestrune::test
