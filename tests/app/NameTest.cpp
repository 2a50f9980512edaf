// The name field refuses what the character's files or the 8-bit name cannot hold, with the
// tool's message, before anything is written.
#include "EditorTestSupport.h"

namespace kestrune::test {
namespace {

TEST_F(EditorTest, ANameOutsideLatin1IsRefusedNotTurnedIntoQuestionMarks) {
    const fs::path path = Load(Plain("Lukasz", 10));
    CEditorDlg& dlg = Dialog();
    TypeInto(dlg, kName, QString::fromUtf8("\xC5\x81ukasz"));
    PressTab();
    ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
    EXPECT_EQ(services.messages.shown[0].text,
              QString::fromUtf8("\"\xC5\x81ukasz\" holds \"\xC5\x81\", which cannot be stored: only the characters "
                                "of Latin-1 (ISO 8859-1) can."));
    EXPECT_EQ(FocusedControlId(dlg), kName);
    EXPECT_EQ(State().m_name, "Lukasz");  // the exchange stopped at the name

    // Saving from the menu stops at the same refusal; nothing is written.
    services.messages.shown.clear();
    services.messages.QueueAnswer(MessageResult::Yes);
    dlg.MenuAction(kSave)->trigger();
    ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
    EXPECT_FALSE(fs::exists(path.string() + ".bak0000"));
    EXPECT_FALSE(fs::exists(m_saves / "?ukasz.d2s"));
}

TEST_F(EditorTest, ANameAWindowsFileCannotCarryIsRefusedOnLeavingTheField) {
    Load(Plain("Plain", 10));
    CEditorDlg& dlg = Dialog();
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Bo:b", "Character name \"Bo:b\" cannot be used as a file name: a Windows file name cannot hold the "
                 "character \":\".  Please choose a different character name."},
        {"Bob.", "Character name \"Bob.\" cannot be used as a file name: a Windows file name cannot end in a "
                 "dot.  Please choose a different character name."},
    };
    for (const auto& c : cases) {
        services.messages.shown.clear();
        TypeInto(dlg, kName, c.typed);
        PressTab();
        ASSERT_EQ(services.messages.shown.size(), 1u) << c.typed;
        EXPECT_EQ(services.messages.shown[0].text, c.shown);
        EXPECT_EQ(services.messages.shown[0].caption, "*** ERROR ***");
        EXPECT_EQ(FocusedControlId(dlg), kName);
    }
    // A save takes the field it is typed in as leaving it does: refused before any question.
    services.messages.shown.clear();
    services.messages.QueueAnswer(MessageResult::Yes);
    dlg.MenuAction(kSave)->trigger();
    ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
    EXPECT_EQ(services.messages.shown[0].text, cases[1].shown);
    EXPECT_FALSE(fs::exists(m_saves / "Bob..d2s"));
    EXPECT_FALSE(fs::exists(m_saves / "Plain.d2s.bak0000"));
}

}  // namespace
}  // namespace kestrune::test
