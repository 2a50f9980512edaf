// CHyperLink: opening on press or release, the visited colour, the warning when a target
// cannot be opened, focus and keyboard.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "TestDialog.h"
#include "platform/ui/CHyperLink.h"
#include "platform/ui/Fonts.h"
#include "tests/support/ScriptedServices.h"

namespace kestrune::test {
namespace {

// Attaches a CHyperLink to static control 600 of a shown dialog and checks its look, its opening
// by mouse and keyboard, and its colours. Opening ends in the scripted shell, which records the
// target or fails as queued, and a failure ends in the scripted message box. The dialog must be
// created before the link is attached, and the label is taken from the link after that. The
// picture test builds a small dialog of its own instead.
class HyperLinkTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        Show(dialog);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // label without checking it.
        ASSERT_TRUE(link.Attach(dialog, 600));
        link.SetURL("https://kestrune.example.org/");
        label = link.Label();
    }
    // Members are destroyed in reverse order: the link goes before the dialog, and both go before
    // the services.
    ScopedTestServices services;
    CRecordingDlg dialog;
    CHyperLink link;
    QLabel* label = nullptr;
};

TEST_F(HyperLinkTest, LooksLikeALink) {
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label->toolTip(), "https://kestrune.example.org/");
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), link.LinkColour());
    EXPECT_LE(label->width(), dialog.Static(600)->width());
    // The first argument lists the styles to remove, the second those to add.
    link.ModifyLinkStyle(CHyperLink::kUnderline, CHyperLink::kDownClick);
    EXPECT_FALSE(label->font().underline());
    EXPECT_EQ(link.LinkStyle() & CHyperLink::kDownClick, CHyperLink::kDownClick);
    QFont arial = MakeFont("Arial", 12);
    link.SetFont(arial);
    // Underlining is put back on top of the font just set, so the size of 12 has to survive the
    // style change.
    link.ModifyLinkStyle(0, CHyperLink::kUnderline);
    EXPECT_EQ(label->font().pointSize(), 12);
    EXPECT_TRUE(label->font().underline());
}

TEST_F(HyperLinkTest, OpensOnReleaseOrOnPressAndTakesTheFocus) {
    SetFocusTo(dialog, 100);
    // Drops the events of the focus move above, so that the list below holds only what the press
    // caused.
    dialog.TakeEvents();
    SendMouse(label, QEvent::MouseButtonPress);
    EXPECT_TRUE(services.shell.opened.empty());
    EXPECT_EQ(FocusedControlId(dialog), 600);
    EXPECT_EQ(dialog.TakeEvents(), QStringList({"lost 100", "gained 600"}));
    SendMouse(label, QEvent::MouseButtonRelease);
    ASSERT_EQ(services.shell.opened.size(), 1u);
    EXPECT_EQ(services.shell.opened[0], "https://kestrune.example.org/");

    // Released outside the label: no open.
    SendMouse(label, QEvent::MouseButtonPress);
    // The point is relative to the label, so (-5, -5) lies beyond its top left corner.
    SendMouse(label, QEvent::MouseButtonRelease, QPoint(-5, -5));
    EXPECT_EQ(services.shell.opened.size(), 1u);

    link.ModifyLinkStyle(CHyperLink::kUnderline, CHyperLink::kDownClick);
    SendMouse(label, QEvent::MouseButtonPress);
    EXPECT_EQ(services.shell.opened.size(), 2u);
    // With kDownClick the press has already opened the target; a release that opened it again
    // would make the count 3.
    SendMouse(label, QEvent::MouseButtonRelease);
    EXPECT_EQ(services.shell.opened.size(), 2u);

    SendKey(label, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(services.shell.opened.size(), 3u);
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(HyperLinkTest, VisitedColourOnlyAfterASuccessfulOpen) {
    // The failure is used up by the first Open(), so the second one succeeds.
    services.shell.QueueFailure("No program is set up to open it.");
    EXPECT_FALSE(link.Open());
    EXPECT_FALSE(link.Visited());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), link.LinkColour());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const ShownMessage& box = services.messages.shown[0];
    EXPECT_TRUE(box.text.startsWith("Can't open link:"));
    EXPECT_TRUE(box.text.contains("No program is set up to open it."));
    EXPECT_EQ(box.caption, "kestrune");
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_FALSE(dialog.IsEnded());

    EXPECT_TRUE(link.Open());
    EXPECT_TRUE(link.Visited());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), link.VisitedColour());
    EXPECT_NE(link.VisitedColour(), link.LinkColour());
    // Nothing is removed or added, yet the style is applied again, which must not reset the
    // colour.
    link.ModifyLinkStyle(0, 0);  // re-applying keeps it visited
    EXPECT_EQ(label->palette().color(QPalette::WindowText), link.VisitedColour());
}

TEST(HyperLinkPictureTest, BitmapLinkKeepsItsPicture) {
    ScopedTestServices services;
    CDialog dialog(DialogTemplate{.id = 1, .width = 100, .height = 60,
                                  .controls = {{.id = 5, .kind = ControlKind::StaticBitmap,
                                                .x = 2, .y = 2, .w = 21, .h = 20,
                                                .bitmap = 104}}});
    dialog.Create();
    CHyperLink link;
    ASSERT_TRUE(link.Attach(dialog, 5));
    // A style change must leave the picture and the label's size alone, though a bitmap has no
    // text to underline.
    link.ModifyLinkStyle(CHyperLink::kUnderline, CHyperLink::kDownClick);
    EXPECT_EQ(link.Label()->size(), link.Label()->pixmap().size());
    // The template has no control 6, so there is nothing to attach to and Attach returns false.
    EXPECT_FALSE(link.Attach(dialog, 6));
}

}  // namespace
}  // namespace kestrune::test
