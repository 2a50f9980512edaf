// Undo and redo in the main window: the menu entries follow the history, a moment put back is
// shown in every control, and the keys reach the history from a field unless the field holds
// typing of its own.
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/CEditorDlg.h"
#include "app/EditHistory.h"
#include "app/QuietFocus.h"
#include "editing/MainExchange.h"
#include "resources/Template106.h"

namespace kestrune {

using namespace ids106;

// Ctrl+Z and Ctrl+Shift+Z in a field: the field's own undo and redo while it holds typing that
// the window has not taken yet, the window's otherwise (a field's own undo would else take
// the keys in every field, where the focus mostly is).
class UndoKeys : public QObject {
public:
    explicit UndoKeys(CEditorDlg& dialog) : QObject(dialog.Window()), m_dialog(dialog) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        const bool undo = IsKeyOf(kUndo, pressed);
        if (!undo && !IsKeyOf(kRedo, pressed)) return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit) return false;
        const bool ownRedo = !undo && edit->isRedoAvailable();
        if (ownRedo || m_dialog.HoldsUntakenTyping(m_dialog.ControlId(edit))) return false;
        event->ignore();  // not the field's: the window's shortcut runs
        return true;
    }

private:
    bool IsKeyOf(int command, const QKeySequence& pressed) const {
        const QAction* action = m_dialog.MenuAction(command);
        return action && action->shortcut() == pressed;
    }

    CEditorDlg& m_dialog;
};

void CEditorDlg::SetUpUndo() {
    // The entries follow the stack; the Edit popup as a whole stays greyed until a load.
    QUndoStack& stack = m_history->Stack();
    QObject::connect(&stack, &QUndoStack::canUndoChanged, [this](bool can) { EnableMenuItem(kUndo, can); });
    QObject::connect(&stack, &QUndoStack::canRedoChanged, [this](bool can) { EnableMenuItem(kRedo, can); });
}

void CEditorDlg::InstallUndoKeys() {
    auto* keys = new UndoKeys(*this);
    for (QLineEdit* edit : Window()->findChildren<QLineEdit*>())
        if (!edit->isReadOnly()) edit->installEventFilter(keys);
}

bool CEditorDlg::HoldsUntakenTyping(int controlId) const {
    const ControlValues shown = kestrune::ShowValues(m_state, ids106::ControlOf);
    const auto value = shown.texts.find(controlId);
    if (value == shown.texts.end()) return false;
    return Text(controlId) != QString::fromLatin1(value->second.data(), qsizetype(value->second.size()));
}

void CEditorDlg::OnUndo() { m_history->Undo(); }

void CEditorDlg::OnRedo() { m_history->Redo(); }

void CEditorDlg::ShowCharacter() {
    ShowValues();
    ShowListsAndBoxes();
    // A points edit that goes off gives its focus away: that is no user leaving a field.
    QuietFocus quiet(*this);
    EnableControl(kStatPointsEdit, m_state.m_hasStatPoints != 0);
    EnableControl(kSkillPointsEdit, m_state.m_hasSkillPoints != 0);
}

}  // namespace kestrune
