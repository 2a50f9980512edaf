// The skills dialog over a loaded character: what it shows for each class, the checks of the
// level edits, and what reaches the main window (and the saved file) only through OK.
#include <QAccessible>
#include <QDialog>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTimer>
#include <fstream>
#include <iterator>

#include "app/skills/CSkillsDlg.h"
#include "charfile/ReadCharacter.h"
#include "editing/SkillRules.h"
#include "resources/Template109.h"
#include "tests/app/EditorTestSupport.h"

namespace kestrune::test {
namespace {

using namespace ids109;

// Edits are indexed in display order, with trees counted from 0 and positions from 1: 2 * 10 + 4 -
// 1 = 23, and 2 * 10 + 10 - 1 = 29. This is not the order of the levels in the file.
constexpr int kMultipleShotEdit = kLevelEdits[23];  // Amazon, tree 2, position 4
constexpr int kLowerResistEdit = kLevelEdits[29];   // Necromancer, tree 2, position 10

class SkillsDialogTest : public EditorTest {
protected:
    // Runs the skills dialog over the main window (RunModal, as "Alter Skills" does) with
    // `inside` while it is up; `inside` ends it, or it is cancelled afterwards.
    int WithDialog(const std::function<void(CSkillsDlg&)>& inside) {
        CSkillsDlg skills(Dialog().Window());
        // Set before RunModal, which blocks, so that it fires inside the dialog's event loop. The
        // captured references stay valid because RunModal returns only after the dialog has ended.
        QTimer::singleShot(0, [&] {
            Show(skills);
            inside(skills);
            // A failed ASSERT in `inside` returns from that function alone. This cancel still ends
            // the dialog, so the test reports the failure instead of hanging.
            if (!skills.IsEnded()) skills.EndDialog(kIdCancel);
        });
        return skills.RunModal(Dialog());
    }

    sample::SampleCharacter Character(std::uint8_t classIndex) {
        sample::SampleCharacter c = Plain("Skilled", 12);
        c.classIndex = classIndex;
        // Levels run 0 to 6 and repeat. Neighbouring skills differ, so a mix-up between display
        // order and file order shows, and all are under the limit of 20.
        for (int i = 0; i < 30; ++i) c.skills[std::size_t(i)] = std::uint8_t(i % 7);
        return c;
    }

    // Both copies of the levels agree for every class.
    void ExpectBothCopiesAgree() {
        const SkillTable& table = EnsureSkillTable(State());
        for (int c = 0; c < kClassCount; ++c)
            for (int k = 0; k < kDisplaySkills; ++k) {
                // The table is walked in display order and the level array is in file order;
                // fileIndex links them. Jab, for example, is display position 0 but file index 4.
                const SkillSlot& slot = SlotAt(table[c], k);
                EXPECT_EQ(slot.level, State().m_skillLevels[c][slot.fileIndex]) << c << " " << k;
            }
    }
};

// Returns an empty string when Qt has no interface for the widget, so a missing one fails the
// comparison and does not crash.
QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

QString AccessibleName(QWidget* widget) { return AccessibleText(widget, QAccessible::Name); }

TEST_F(SkillsDialogTest, ShowsTheClassTreesLabelsAndLevels) {
    Load(Character(0));
    const QString captions[] = {"Amazon", "Sorceress", "Necromancer", "Paladin", "Barbarian"};
    for (int c = 0; c < kClassCount; ++c) {
        SCOPED_TRACE(c);
        // Class 0 is already chosen by loading the character. For the others the main window must
        // change first, since each pass opens a new dialog.
        if (c > 0) PickEntry(Dialog(), kClassList, c);  // the dialog follows the class chosen
        WithDialog([&](CSkillsDlg& dlg) {
            EXPECT_EQ(WindowTitle(dlg), "Edit Skills");
            EXPECT_EQ(dlg.Text(kTreeFrame), captions[c] + " Skill Tree: Skill Name {Required Character Level}");
            const ClassSkills& table = EnsureSkillTable(State())[c];
            for (int t = 0; t < kTreesPerClass; ++t)
                EXPECT_EQ(dlg.Text(kTreeHeaders[t]), QString::fromLatin1(table.trees[t].name));
            for (int k = 0; k < kDisplaySkills; ++k) {
                const SkillSlot& slot = SlotAt(table, k);
                const QString label = QString::fromLatin1(slot.name) + " {" + QString::number(slot.requiredLevel) + "}";
                EXPECT_EQ(dlg.Text(kSkillLabels[k]), label);
                EXPECT_EQ(dlg.Text(kLevelEdits[k]),
                          QString::number(State().m_skillLevels[c][slot.fileIndex]));  // 0 for a class not loaded
                // A screen reader speaks each level edit by its skill, and its required level
                // and prerequisites as its description.
                EXPECT_EQ(AccessibleName(Edit(dlg, kLevelEdits[k])), QString::fromLatin1(slot.name));
                EXPECT_EQ(AccessibleText(Edit(dlg, kLevelEdits[k]), QAccessible::Description).toStdString(),
                          SkillDescription(table, k));
            }
            // The labels above are built from the same table the dialog reads. This fixed text
            // would catch an error in the table itself.
            if (c == 0) {
                EXPECT_EQ(dlg.Text(kSkillLabels[0]), "Jab {1}");
            }
            EXPECT_EQ(AccessibleName(MultilineEdit(dlg, kInfoBox)), "Skill information");
            for (int id : {kIdOk, kIdCancel}) EXPECT_FALSE(AccessibleName(Button(dlg, id)).isEmpty());
            EXPECT_EQ(dlg.Text(kInfoBox), "");  // until a level edit gets the focus
        });
    }
}

TEST_F(SkillsDialogTest, InfoBoxNamesTheFocusedSkillAndItsPrerequisites) {
    Load(Character(0));
    WithDialog([&](CSkillsDlg& dlg) {
        EXPECT_EQ(dlg.Text(kInfoBox), "");
        Click(Edit(dlg, kMultipleShotEdit));
        EXPECT_EQ(dlg.Text(kInfoBox), "Skill: Multiple Shot                 Required Character Level: 6\r\n"
                                      "Prerequisites: Magic Arrow");
        // The control's text uses a carriage return and a line feed, and the widget must turn the
        // pair into one line break, not two.
        EXPECT_EQ(MultilineEdit(dlg, kInfoBox)->toPlainText().count('\n'), 1);
        PressTab();  // the next edit: the Amazon's Exploding Arrow
        EXPECT_TRUE(dlg.Text(kInfoBox).startsWith("Skill: Exploding Arrow "));
    });
    PickEntry(Dialog(), kClassList, 2);
    WithDialog([&](CSkillsDlg& dlg) {
        // A skill with several prerequisites: they are joined with semicolons on the second line.
        Click(Edit(dlg, kLowerResistEdit));
        EXPECT_EQ(dlg.Text(kInfoBox),
                  "Skill: Lower Resist                  Required Character Level: 30\r\n"
                  "Prerequisites: Amplify Damage; Weaken; Iron Maiden; Terror; Life Tap; Decrepify");
    });
}

TEST_F(SkillsDialogTest, LevelEditsAreCheckedWhenLeftWithTheFocusBackAndTheTextSelected) {
    Load(Character(0));
    const QString byte = "Please enter an integer between 0 and 255.";
    // Two checks are told apart. 300 and the empty text are no byte and get the exchange's
    // message; 21 and 255 are bytes but exceed the skill limit and get the other one. 0 and 20 are
    // the ends of the accepted range.
    const struct {
        QString typed;
        QString message;  // empty: accepted silently
    } cases[] = {{"20", ""}, {"0", ""}, {"21", "Please enter an integer between 0 and 20."},
                 {"255", "Please enter an integer between 0 and 20."}, {"", byte}, {"300", byte}};
    WithDialog([&](CSkillsDlg& dlg) {
        for (const auto& test : cases) {
            SCOPED_TRACE(test.typed.toStdString());
            services.messages.shown.clear();
            // Every pass starts by typing into the same edit again, whether the previous one left
            // the focus there or moved it on to the next.
            TypeInto(dlg, kLevelEdits[5], test.typed);
            PressTab();
            if (test.message.isEmpty()) {
                EXPECT_TRUE(services.messages.shown.empty()) << LastText();
                EXPECT_EQ(FocusedControlId(dlg), kLevelEdits[6]);
                continue;
            }
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_EQ(services.messages.shown[0].text, test.message);
            EXPECT_EQ(services.messages.shown[0].caption, "kestrune");
            EXPECT_EQ(services.messages.shown[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::Ok);
            EXPECT_EQ(FocusedControlId(dlg), kLevelEdits[5]);
            // The refused text stays as typed and is selected, so new typing replaces it. For the
            // empty case the selection is empty too.
            EXPECT_EQ(Edit(dlg, kLevelEdits[5])->selectedText(), test.typed);
        }
        // A refused value on OK keeps the dialog open, the focus on it.
        TypeInto(dlg, kLevelEdits[5], "3");
        services.messages.shown.clear();
        TypeInto(dlg, kLevelEdits[12], "21");
        // Return triggers OK while the edit still has the focus, so the value has to be checked
        // without the edit being left first.
        SendKey(Edit(dlg, kLevelEdits[12]), Qt::Key_Return);
        EXPECT_FALSE(dlg.IsEnded());
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(FocusedControlId(dlg), kLevelEdits[12]);
        EXPECT_EQ(Edit(dlg, kLevelEdits[12])->selectedText(), "21");
    });
    // Nothing reached the main window.
    EXPECT_EQ(State().m_skillLevels[0], Character(0).skills);
}

TEST_F(SkillsDialogTest, OnlyOkChangesTheMainWindowAndASaveWritesIt) {
    const fs::path path = Load(Character(0));
    const CharacterState before = State();
    // Three ways out without OK: the Cancel command, Escape from within an edit, and closing the
    // window. Each must return kIdCancel and drop an edit the dialog had already accepted.
    const std::function<void(CSkillsDlg&)> ends[] = {
        [](CSkillsDlg& dlg) { SendCommand(dlg, kIdCancel); },
        [](CSkillsDlg& dlg) { SendKey(Edit(dlg, kMultipleShotEdit), Qt::Key_Escape); },
        [](CSkillsDlg& dlg) { dlg.Window()->close(); },
    };
    for (const auto& end : ends) {
        EXPECT_EQ(WithDialog([&](CSkillsDlg& dlg) {
                      TypeInto(dlg, kMultipleShotEdit, "17");
                      PressTab();  // a valid edit, taken into the dialog's state
                      // EditLevels() is in display order, hence 23 here, while the main window's
                      // levels further down use file index 6 for the same skill.
                      EXPECT_EQ(dlg.EditLevels()[23], 17);
                      end(dlg);
                  }),
                  kIdCancel);
        EXPECT_EQ(State().m_skillLevels, before.m_skillLevels);
    }
    // OK without an edit writes the same levels back.
    EXPECT_EQ(WithDialog([](CSkillsDlg& dlg) { SendCommand(dlg, kIdOk); }), kIdOk);
    EXPECT_EQ(State().m_skillLevels, before.m_skillLevels);

    EXPECT_EQ(WithDialog([](CSkillsDlg& dlg) {
                  TypeInto(dlg, kMultipleShotEdit, "17");
                  TypeInto(dlg, kLevelEdits[0], "20");  // Jab, file index 4
                  SendKey(Edit(dlg, kLevelEdits[0]), Qt::Key_Return);
              }),
              kIdOk);
    // The loaded levels were 6 at index 6 and 4 at index 4, so both values are real changes.
    EXPECT_EQ(State().m_skillLevels[0][6], 17);
    EXPECT_EQ(State().m_skillLevels[0][4], 20);
    ExpectBothCopiesAgree();
    // Raising levels in the dialog spends no skill points, and OK leaves the loaded file image
    // alone; the levels reach the file through the save below.
    EXPECT_EQ(State().m_skillPoints, before.m_skillPoints);
    EXPECT_EQ(State().m_fileImage, before.m_fileImage);

    services.messages.QueueAnswer(MessageResult::Yes);
    Click(Button(Dialog(), kSave));
    // The saved file is read into a fresh state, so the check does not rest on what the main
    // window still holds. Binary mode keeps the bytes from being translated as text.
    std::ifstream in(path, std::ios::binary);
    CharacterState saved = NewCharacterState();
    ASSERT_FALSE(ReadCharacter(saved, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}));
    EXPECT_EQ(saved.m_skillLevels[0][6], 17);
    EXPECT_EQ(saved.m_skillLevels[0][4], 20);
}

TEST_F(SkillsDialogTest, MaximizedSkillsShowAsTwenty) {
    Load(Character(3));
    // The loaded levels are at most 6, so each of the thirty has to change for this test to pass.
    Click(Button(Dialog(), kMaximizeAllSkills));
    WithDialog([](CSkillsDlg& dlg) {
        for (int k = 0; k < kDisplaySkills; ++k) EXPECT_EQ(dlg.Text(kLevelEdits[k]), "20") << k;
        SendCommand(dlg, kIdCancel);
    });
    // The dialog was cancelled, so these values come from the main window's button and were not
    // written by the dialog.
    for (std::uint8_t level : State().m_skillLevels[3]) EXPECT_EQ(level, 20);
}

// "Alter Skills" opens the dialog over the main window; the keyboard alone sets a level.
TEST_F(SkillsDialogTest, AlterSkillsOpensTheDialogOverTheMainWindow) {
    Load(Character(0));
    QString title;
    QWidget* parent = nullptr;
    QTimer::singleShot(0, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal) return ADD_FAILURE() << "no modal dialog";
        // Key presses go to the application's focus widget, which is there only once the window is
        // active. The wait is limited to 50 rounds so that it cannot run forever.
        for (int i = 0; i < 50 && !modal->isActiveWindow(); ++i) QApplication::processEvents();
        title = modal->windowTitle();
        parent = modal->parentWidget();
        PressTab();  // from OK, the first tab stop, to the first level edit (Jab)
        // Tabbing into the edit selects its text, so the 9 replaces the loaded level 4; otherwise
        // the level would not come out as exactly 9.
        SendKey(QApplication::focusWidget(), 0, Qt::NoModifier, "9");
        SendKey(QApplication::focusWidget(), Qt::Key_Return);
        // If Return did not close the dialog, rejecting it lets the blocked click below return,
        // and the test fails instead of hanging.
        if (modal->isVisible()) {
            ADD_FAILURE() << "still open";
            modal->reject();
        }
    });
    Click(Button(Dialog(), kAlterSkills));
    EXPECT_EQ(title, "Edit Skills");
    EXPECT_EQ(parent, Dialog().Window());
    EXPECT_EQ(State().m_skillLevels[0][4], 9);  // Jab
    ExpectBothCopiesAgree();
}

TEST_F(SkillsDialogTest, HeadersAndInfoBoxUseTheirFonts) {
    Load(Character(0));
    WithDialog([](CSkillsDlg& dlg) {
        // QFontInfo describes the font in use after matching, whereas the widget's QFont holds
        // only what was asked for.
        const QFontInfo header(dlg.Static(kTreeHeaders[0])->font());
        const QFontInfo info(MultilineEdit(dlg, kInfoBox)->font());
        EXPECT_EQ(header.pointSize(), 14);
        EXPECT_FALSE(header.bold());
        EXPECT_EQ(info.pointSize(), 10);
        EXPECT_TRUE(info.bold());
        EXPECT_EQ(header.family(), info.family());  // one sans face stands in for both
        EXPECT_EQ(dlg.Static(kSkillLabels[0])->font(), dlg.Window()->font());  // the dialog's own
    });
}

}  // namespace
}  // namespace kestrune::test
