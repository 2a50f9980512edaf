#pragma once
// What the tests read from a dialog and do to it beyond what the program itself needs: the
// controls by their widget type, the focus, enabled states, list entries and menu states, and
// showing a built dialog modeless.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdint>

#include "platform/ui/CDialog.h"
#include "platform/ui/DialogBuilder.h"

namespace kestrune::test {

// Shows the built window, activates it and waits until it is the active window, so that focus
// moves in it are real.
inline void Show(CDialog& dialog) {
    QDialog* window = dialog.Window();
    if (!window) return;
    window->show();
    window->activateWindow();
    for (int i = 0; i < 50 && !window->isActiveWindow(); ++i) QApplication::processEvents();
}

inline QString WindowTitle(const CDialog& dialog) {
    return dialog.Window() ? dialog.Window()->windowTitle() : QString();
}

// The widget the controls stand on.
inline QWidget* Client(const CDialog& dialog) {
    return dialog.Window() ? dialog.Window()->findChild<QWidget*>(QLatin1String(kClientName)) : nullptr;
}

inline QMenuBar* MenuBar(const CDialog& dialog) {
    return dialog.Window() ? dialog.Window()->findChild<QMenuBar*>() : nullptr;
}

// The control with the focus (also while the window is inactive: the one that gets it back).
inline int FocusedControlId(const CDialog& dialog) {
    return dialog.Window() ? dialog.ControlId(dialog.Window()->focusWidget()) : kUnusedId;
}

inline QLineEdit* Edit(const CDialog& dialog, int id) { return qobject_cast<QLineEdit*>(dialog.Control(id)); }
inline QPlainTextEdit* MultilineEdit(const CDialog& dialog, int id) {
    return qobject_cast<QPlainTextEdit*>(dialog.Control(id));
}
inline QListWidget* ListBox(const CDialog& dialog, int id) { return qobject_cast<QListWidget*>(dialog.Control(id)); }
inline QCheckBox* CheckBox(const CDialog& dialog, int id) { return qobject_cast<QCheckBox*>(dialog.Control(id)); }
inline QPushButton* Button(const CDialog& dialog, int id) { return qobject_cast<QPushButton*>(dialog.Control(id)); }
inline QGroupBox* GroupBox(const CDialog& dialog, int id) { return qobject_cast<QGroupBox*>(dialog.Control(id)); }

inline bool IsControlEnabled(const CDialog& dialog, int id) {
    QWidget* w = dialog.Control(id);
    return w && w->isEnabled();
}

// Moves the keyboard focus as a handler would.
inline void SetFocusTo(CDialog& dialog, int id) {
    if (QWidget* w = dialog.Control(id)) w->setFocus(Qt::OtherFocusReason);
}

// Entry `index` of a drop-down list or list box; empty (0) out of range.
inline QString ItemText(const CDialog& dialog, int id, int index) {
    QWidget* w = dialog.Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return index >= 0 && index < combo->count() ? combo->itemText(index) : QString();
    if (auto* list = qobject_cast<QListWidget*>(w))
        return index >= 0 && index < list->count() ? list->item(index)->text() : QString();
    return {};
}

inline std::uint32_t ItemData(const CDialog& dialog, int id, int index) {
    QWidget* w = dialog.Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return index >= 0 && index < combo->count() ? combo->itemData(index, kItemDataRole).value<quint32>() : 0;
    if (auto* list = qobject_cast<QListWidget*>(w))
        return index >= 0 && index < list->count() ? list->item(index)->data(kItemDataRole).value<quint32>() : 0;
    return 0;
}

inline bool IsMenuItemEnabled(const CDialog& dialog, int commandId) {
    QAction* action = dialog.MenuAction(commandId);
    return action && action->isEnabled();
}

// The popup at `position` of the menu bar.
inline bool IsMenuPopupEnabled(const CDialog& dialog, int position) {
    QMenuBar* bar = MenuBar(dialog);
    const QList<QAction*> popups = bar ? bar->actions() : QList<QAction*>();
    return position >= 0 && position < popups.size() && popups[position]->isEnabled();
}

inline void SendCommand(CDialog& dialog, int id) { dialog.Notify(Notification::Command, id); }

// The modal dialog that is up, once it is the active window (its keys and focus moves go to it).
inline QWidget* ActiveModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return nullptr;
    modal->activateWindow();
    for (int i = 0; i < 50 && !modal->isActiveWindow(); ++i) QApplication::processEvents();
    return modal;
}

// The control `id` of the modal dialog that is up.
inline QWidget* ModalControl(int id) {
    QWidget* modal = ActiveModal();
    if (!modal) return nullptr;
    for (QWidget* w : modal->findChildren<QWidget*>())
        if (w->property(kControlIdProperty).toInt() == id) return w;
    return nullptr;
}

}  // namespace kestrune::test
