// Undo and redo in the main window: the menu entries follow the history, a moment put back is
// shown in every control, and the keys reach the history from a field unless the field holds
// typing of its own.
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/CEditorDlg.h"
#include "app/EditHistory.h"
#include "app/CoreText.h"
#include "app/QuietFocus.h"
#include "editing/MainFields.h"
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

namespace {

// "&Undo" with the step's name after it: "&Undo Strength"; the plain entry without a step.
QString EntryText(int command, const QString& step) {
    const QString entry = QString::fromStdString(MenuItem(command)->text);
    return step.isEmpty() ? entry : entry + QLatin1Char(' ') + step;
}

}  // namespace

void CEditorDlg::SetUpUndo() {
    // The entries follow the stack and name its step; the Edit popup as a whole stays greyed
    // until a load.
    QUndoStack& stack = m_history->Stack();
    QObject::connect(&stack, &QUndoStack::canUndoChanged, [this](bool can) { EnableMenuItem(kUndo, can); });
    QObject::connect(&stack, &QUndoStack::canRedoChanged, [this](bool can) { EnableMenuItem(kRedo, can); });
    const auto name = [this](int command, const QString& step) {
        if (QAction* action = MenuAction(command)) action->setText(EntryText(command, step));
    };
    QObject::connect(&stack, &QUndoStack::undoTextChanged, [name](const QString& step) { name(kUndo, step); });
    QObject::connect(&stack, &QUndoStack::redoTextChanged, [name](const QString& step) { name(kRedo, step); });
}

QString CEditorDlg::StepName(int id) {
    const std::optional<MainField> field = FieldOfControl(id);
    if (!field) return QString::fromStdString(CommandText(id));
    QString label = QtText(FieldOf(*field).label);
    if (label.endsWith(QLatin1Char('?'))) label.chop(1);  // a box's question: "Stat points to allocate"
    return label;
}

QString CEditorDlg::TypedFieldName() const {
    for (const MainField field : ExchangeOrder())
        if (HoldsUntakenTyping(ControlOf(field))) return StepName(ControlOf(field));
    return {};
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
