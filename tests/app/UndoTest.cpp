// Undo and redo in the main window: every edit, command and dialog OK is one step that undo
// takes back and redo makes again, in the state and on the screen; the menu entries follow the
// history; a load starts afresh; undoing back to the loaded character leaves nothing unsaved.
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <functional>
#include <map>

#include "EditorTestSupport.h"
#include "resources/Template110.h"

namespace kestrune::test {
namespace {

// What the window shows of the character: the value edits, the lists with their entries and
// selections, the boxes, and which points edits can be used.
struct Screen {
    std::map<int, QString> texts;
    std::map<int, QStringList> entries;
    std::map<int, int> selected;
    std::map<int, int> checks;
    std::map<int, bool> enabled;

    bool operator==(const Screen&) const = default;
};

// Every value control of the field table as the window shows it.
Screen ScreenOf(const CEditorDlg& dlg) {
    Screen screen;
    for (const FieldEntry& field : MainFields()) {
        const int id = ControlOf(field.id);
        if (field.kind == ExchangeKind::ListIndex) {
            screen.entries[id] = Entries(dlg, id);
            screen.selected[id] = dlg.SelectedIndex(id);
        } else if (field.kind == ExchangeKind::CheckBox) {
            screen.checks[id] = dlg.Check(id);
        } else {
            screen.texts[id] = dlg.Text(id);
        }
        if (!SwitchedWithLoad(field)) screen.enabled[id] = IsControlEnabled(dlg, id);  // the points
    }
    return screen;
}

// The state with every class's skills decoded, as the history keeps it, so that two states
// compare by what they hold.
CharacterState Decoded(CharacterState state) {
    EnsureSkillTable(state);
    return state;
}

class UndoTest : public EditorTest {
protected:
    void Undo() { Dialog().MenuAction(kUndo)->trigger(); }
    void Redo() { Dialog().MenuAction(kRedo)->trigger(); }
    bool CanUndo() { return IsMenuItemEnabled(Dialog(), kUndo); }
    bool CanRedo() { return IsMenuItemEnabled(Dialog(), kRedo); }
    QString MenuText(int command) { return Dialog().MenuAction(command)->text(); }

    // Makes the step; then undo puts back the state and the screen from before it, and redo
    // those from after it, one step each way.
    void ExpectOneStep(const std::function<void()>& step) {
        const CharacterState before = Decoded(State());
        const Screen shownBefore = ScreenOf(Dialog());
        step();
        const CharacterState after = Decoded(State());
        const Screen shownAfter = ScreenOf(Dialog());
        ASSERT_FALSE(after == before) << "the step changed nothing";
        EXPECT_TRUE(CanUndo());
        EXPECT_FALSE(CanRedo());

        Undo();
        EXPECT_TRUE(Decoded(State()) == before);
        EXPECT_EQ(ScreenOf(Dialog()), shownBefore);
        EXPECT_TRUE(CanRedo());

        Redo();
        EXPECT_TRUE(Decoded(State()) == after);
        EXPECT_EQ(ScreenOf(Dialog()), shownAfter);
        EXPECT_FALSE(CanRedo());
        EXPECT_TRUE(CanUndo());
        EXPECT_TRUE(services.messages.shown.empty()) << LastText();
    }
};

sample::SampleCharacter Undoable() {
    sample::SampleCharacter c = Plain("Undoer", 1);  // with no experience, as level 1 has
    c.classIndex = 4;  // Barbarian
    c.statPoints = 5;
    c.goldPerson = 100;
    c.items = {sample::SocketedItem(kSlotHead, 1030, {338, 338, 323})};
    return c;
}

TEST_F(UndoTest, EveryEditCommandAndDialogOkIsOneStep) {
    Load(Undoable());
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    CEditorDlg& dlg = Dialog();
    const struct {
        const char* what;
        const char* name;  // as Undo and Redo name the step
        std::function<void()> step;
    } steps[] = {
        {"a value taken, with what its check does", "Level",
         [&] {
             TypeInto(dlg, kLevel, "30");  // the experience follows the level
             PressTab();
         }},
        {"class", "Class", [&] { PickEntry(dlg, kClassList, 0); }},  // the titles become female
        {"title", "Title", [&] { PickEntry(dlg, kTitleList, 2); }},
        {"hardcore", "Hardcore Mode", [&] { PickEntry(dlg, kHardcoreList, 1); }},
        {"location", "Location", [&] { PickEntry(dlg, kLocationList, 2); }},
        {"stat points box", "Stat points to allocate", [&] { Click(CheckBox(dlg, kStatPointsBox)); }},
        {"skill points box", "Skill points to allocate", [&] { Click(CheckBox(dlg, kSkillPointsBox)); }},
        {"maximize all stats", "Maximize all stats", [&] { Click(Button(dlg, kMaximizeAllStats)); }},
        {"maximize gold", "Maximize gold", [&] { dlg.MenuAction(kMaximizeGold)->trigger(); }},
        {"maximize all skills", "Maximize all skills", [&] { Click(Button(dlg, kMaximizeAllSkills)); }},
        {"skills dialog OK", "Alter Skills",
         [&] {
             QTimer::singleShot(0, [] {
                 ASSERT_NE(ActiveModal(), nullptr);
                 PressTab();  // from OK to the first level edit
                 SendKey(QApplication::focusWidget(), 0, Qt::NoModifier, "7");
                 SendKey(QApplication::focusWidget(), Qt::Key_Return);
             });
             Click(Button(dlg, kAlterSkills));
         }},
        {"inventory dialog OK, its socketed gems removed", "Alter Inventory",
         [&] {
             services.messages.QueueAnswer(MessageResult::Yes);
             QTimer::singleShot(0, [] {
                 Click(ModalControl(ids110::kSocketBoxes[0]));
                 Click(ModalControl(kIdOk));
             });
             Click(Button(dlg, kAlterInventory));
             services.messages.shown.clear();  // the question before the gems go
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        ExpectOneStep(step.step);
        EXPECT_EQ(MenuText(kUndo), QStringLiteral("&Undo %1").arg(QLatin1String(step.name)));
        Undo();
        EXPECT_EQ(MenuText(kRedo), QStringLiteral("&Redo %1").arg(QLatin1String(step.name)));
        Redo();
    }
    EXPECT_EQ(MenuText(kRedo), "&Redo");  // nothing to redo: the plain entry
    // All the way back: the character as loaded, on the screen too.
    for (std::size_t i = 0; i < std::size(steps); ++i) Undo();
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(State().m_level, 1);
    EXPECT_EQ(State().m_classIndex, 4);
    EXPECT_EQ(Shown(kLevel), "1");
    EXPECT_EQ(Dialog().Text(kClassList), "Barbarian");
    EXPECT_EQ(State().m_socketedCount, 3u);
}

TEST_F(UndoTest, WhatChangesNothingIsNoStep) {
    Load(Undoable());
    CEditorDlg& dlg = Dialog();
    // A refused value: its message, the value stays in the field, nothing to undo.
    TypeInto(dlg, kLevel, "150");
    PressTab();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_FALSE(CanUndo());
    TypeInto(dlg, kLevel, "1");
    PressTab();  // as loaded again
    EXPECT_FALSE(CanUndo());
    // A refused experience: its message, and the level stays as it was (nothing to undo).
    services.messages.shown.clear();
    TypeInto(dlg, kExperience, "3600000000");
    PressTab();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "Please enter an integer between 0 and 3520485254.");
    EXPECT_EQ(Shown(kLevel), "1");
    EXPECT_EQ(State().m_level, 1);
    EXPECT_FALSE(CanUndo());
    TypeInto(dlg, kExperience, "0");
    PressTab();
    EXPECT_FALSE(CanUndo());
    // Fields left as they were, the class already chosen, a dialog cancelled.
    PressTab();
    PressTab();
    dlg.Notify(Notification::SelectionChanged, kClassList);
    QTimer::singleShot(0, [] { SendKey(ActiveModal(), Qt::Key_Escape); });
    Click(Button(dlg, kAlterSkills));
    EXPECT_FALSE(CanUndo());
    Show(dlg);  // active again, as the window manager makes it

    // A new step after an undo drops what could have been redone.
    TypeInto(dlg, kStrength, "50");
    PressTab();
    Undo();
    ASSERT_TRUE(CanRedo());
    TypeInto(dlg, kDexterity, "60");
    PressTab();
    EXPECT_FALSE(CanRedo());
    Undo();
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(Shown(kDexterity), QString::number(Undoable().dexterity));
}

TEST_F(UndoTest, UndoingBackToTheLoadedCharacterLeavesNothingUnsaved) {
    Load(Undoable());
    TypeInto(Dialog(), kStrength, "77");
    PressTab();
    Click(Button(Dialog(), kMaximizeGold));
    Undo();
    Undo();
    services.messages.shown.clear();
    Click(Button(Dialog(), kExit));
    EXPECT_TRUE(Dialog().IsEnded());
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
}

TEST_F(UndoTest, UndoingPastASaveLeavesTheSavedEditUnsaved) {
    const fs::path path = Load(Undoable());
    TypeInto(Dialog(), kStrength, "77");
    PressTab();
    services.messages.QueueAnswer(MessageResult::Yes);
    Click(Button(Dialog(), kSave));
    const std::size_t saved = fs::file_size(path);
    Undo();  // never touches the file
    EXPECT_EQ(fs::file_size(path), saved);
    EXPECT_EQ(Shown(kStrength), QString::number(Undoable().strength));
    services.messages.shown.clear();
    services.messages.QueueAnswer(MessageResult::Cancel);
    Click(Button(Dialog(), kExit));
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::SaveDiscardCancel);
    EXPECT_FALSE(Dialog().IsEnded());
    Redo();  // the saved strength again: nothing to ask
    services.messages.shown.clear();
    Click(Button(Dialog(), kExit));
    EXPECT_TRUE(Dialog().IsEnded());
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
}

TEST_F(UndoTest, ALoadStartsANewHistory) {
    const fs::path first = Load(Undoable());
    Click(Button(Dialog(), kMaximizeGold));
    ASSERT_TRUE(CanUndo());
    services.messages.QueueAnswer(MessageResult::Discard);  // the unsaved question of the load
    LoadFile(first);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(MenuText(kUndo), "&Undo");
}

// The keys: in a field without typing of its own they reach the window's history; in a field
// being typed in they are the field's own undo first.
TEST_F(UndoTest, CtrlZInAFieldUndoesItsTypingFirstThenTheWindowsStep) {
    Load(Undoable());
    CEditorDlg& dlg = Dialog();
    TypeInto(dlg, kStrength, "77");
    PressTab();
    ASSERT_EQ(FocusedControlId(dlg), kDexterity);
    TypeInto(dlg, kDexterity, "66");

    QWidget* field = dlg.Control(kDexterity);
    SendKey(field, Qt::Key_Z, Qt::ControlModifier);  // the typing, not yet taken
    EXPECT_EQ(Shown(kStrength), "77");
    EXPECT_NE(Shown(kDexterity), "66");
    while (Shown(kDexterity) != QString::number(Undoable().dexterity)) {
        SendKey(field, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_NE(Shown(kDexterity), "") << "the field's own undo went past its value";
    }
    SendKey(field, Qt::Key_Z, Qt::ControlModifier);  // now the window's step
    EXPECT_EQ(Shown(kStrength), QString::number(Undoable().strength));
    EXPECT_EQ(State().m_strength, Undoable().strength);
    SendKey(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Shown(kStrength), "77");
    EXPECT_EQ(FocusedControlId(dlg), kDexterity);
}

TEST_F(UndoTest, TheStandardKeysRunTheirCommands) {
    Load(Undoable());
    CEditorDlg& dlg = Dialog();
    QWidget* field = dlg.Control(kStrength);
    TypeInto(dlg, kStrength, "44");
    services.messages.QueueAnswer(MessageResult::No);
    SendKey(field, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(services.messages.shown.size(), 1u);  // the save question
    EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::YesNoDefaultNo);
    // The value the save took is a step, though the save was declined.
    EXPECT_EQ(State().m_strength, 44u);
    EXPECT_TRUE(CanUndo());
    EXPECT_EQ(MenuText(kUndo), "&Undo Strength");  // named after the field the save took
    SendKey(field, Qt::Key_F1);
    EXPECT_EQ(services.shell.opened.size(), 1u);
    services.messages.QueueAnswer(MessageResult::Discard);  // close without saving the 44
    SendKey(field, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(services.messages.shown.size(), 2u);
    EXPECT_TRUE(dlg.IsEnded());
}

}  // namespace
}  // namespace kestrune::test
