/*
 * Turns Enter, Escape, the close box and minimizing into calls on the owning CDialog, so the
 * window does not close itself. After Disown the owner is null, and these events no longer reach
 * it.
 */
#include "platform/ui/DialogWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/ui/CDialog.h"

namespace kestrune {

DialogWindow::DialogWindow(CDialog* owner, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_owner(owner) {}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    // Keypad Enter carries KeypadModifier even when pressed alone, so it counts as plain;
    // Ctrl+Enter or Shift+Escape does not.
    const bool plain = event->modifiers() == Qt::NoModifier ||
                       (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (m_owner && plain) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            m_owner->EnterPressed();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            m_owner->Notify(Notification::Command, kIdCancel);
            return;
        }
    }
    QWidget::keyPressEvent(event);  // not QDialog's: it would close on Escape by itself
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The close is refused in every case; the owner hears it as the cancel command, unless it has
    // already ended.
    event->ignore();
    if (m_owner && !m_owner->IsEnded())
        m_owner->Notify(Notification::Command, kIdCancel);
}

void DialogWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && m_owner) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const bool was = change->oldState() & Qt::WindowMinimized;
        const bool is = windowState() & Qt::WindowMinimized;
        // Other state changes, such as maximizing, leave both values equal and are not reported.
        if (was != is)
            m_owner->WindowMinimizedChanged(is);
    }
    QDialog::changeEvent(event);
}

void DialogWindow::reject() {
    if (m_owner && !m_owner->IsEnded())
        m_owner->Notify(Notification::Command, kIdCancel);
}

}  // namespace kestrune
