/*
 * Runs a template-built dialog through its whole life: build, modal loop, value exchange,
 * teardown. Create builds the window, hands its controls and menu to the base classes and calls
 * OnInitDialog; EndDialog stores the result and closes; DestroyWindow calls OnDestroy and clears
 * what pointed into the window. Control events arrive at Notify, which tries the routes first and
 * then falls back to OnOK and OnCancel for their two commands. m_ended ties these together: it
 * keeps DoModal from entering the loop and silences focus notifications. The object outlives its
 * window and can be run again.
 */
#include "platform/ui/CDialog.h"

#include <QPushButton>

#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogBuilder.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/Fonts.h"

namespace kestrune {

// Both templates are copied, so the caller's may go once the constructor returns. The event filter
// is made once and serves each window Create builds; its callback holds `this`.
CDialog::CDialog(const DialogTemplate& dialogTemplate, const MenuTemplate* menuTemplate,
                 QWidget* parent)
    : m_template(dialogTemplate),
      m_menuTemplate(menuTemplate ? std::make_unique<MenuTemplate>(*menuTemplate) : nullptr),
      m_parent(parent),
      m_controlFilter(std::make_unique<ControlEventFilter>(
          [this](Notification n, QWidget* widget) { Notify(n, ControlId(widget)); })) {}

// Removes a window that still stands. An OnDestroy overridden in a derived class is not reached
// from here, since that part of the object is already gone; call DestroyWindow earlier if it must
// run.
CDialog::~CDialog() { DestroyWindow(); }

// ---- Running ------------------------------------------------------------------------------

int CDialog::DoModal() {
    if (!m_window && !Create())
        return -1;
    // OnInitDialog may already have called EndDialog; the loop is then skipped and its result
    // returned.
    if (!m_ended) {
        const int result = m_window->exec();
        if (!m_ended)
            m_result = result;
    }
    // Taken before the teardown, because an OnDestroy handler could call EndDialog and change
    // m_result.
    const int result = m_result;
    DestroyWindow();
    return result;
}

bool CDialog::Create() {
    if (m_window)
        return false;
    m_result = 0;
    m_ended = false;
    m_systemMenu = SystemMenu();
    // What the controls report; a selection change the program makes is not the user's.
    auto notify = [this](Notification n, int id) {
        if (n != Notification::SelectionChanged || !Selecting())
            Notify(n, id);
    };
    BuiltDialog built = BuildDialog(*this, m_parent, m_template, m_menuTemplate.get(), notify,
                                    m_controlFilter.get());
    m_window = built.window;
    // Icons set before there was a window are put on it now.
    if (!m_bigIcon.isNull() || !m_smallIcon.isNull()) ApplyIcon();
    SetControls(std::move(built.controls));
    SetMenu(built.menuBar, std::move(built.popups));
    // The fonts the dialog makes for itself grow by the ratio its window was built with.
    const ScopedFontScale scale(built.fontScale);
    // False from OnInitDialog means the handler has placed the focus itself, so it is left alone.
    if (OnInitDialog())
        FocusFirstTabStop();
    return true;
}

void CDialog::EndDialog(int result) {
    m_result = result;
    // Set before done() hides the window, so that focus changes caused by the hiding are dropped
    // in Notify.
    m_ended = true;
    if (m_window)
        m_window->done(result);
}

void CDialog::DestroyWindow() {
    if (!m_window)
        return;
    // Comes first, while handlers can still reach the controls and read their values.
    OnDestroy();
    m_ended = true;  // no notifications while the controls go
    for (const DialogControl& control : Controls())
        control.widget->removeEventFilter(m_controlFilter.get());
    m_window->Disown();
    delete m_window.data();
    m_window = nullptr;
    // The widgets were deleted with the window, so the lists that point to them must be emptied.
    SetControls({});
    SetMenu(nullptr, {});
    m_controlFilter->Forget();
}

void CDialog::FocusFirstTabStop() {
    for (const DialogControl& control : Controls()) {
        QWidget* w = control.widget;
        // Asks isHidden rather than isVisible: during Create the window isn't shown yet, and no
        // control would count as visible.
        if (w->isEnabled() && !w->isHidden() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// ---- Overridables -------------------------------------------------------------------------

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(DataExchange&) {}

void CDialog::OnOK() {
    // A refused value leaves the dialog open.
    if (UpdateData(true))
        EndDialog(kIdOk);
}

void CDialog::OnCancel() { EndDialog(kIdCancel); }

void CDialog::OnDestroy() {}

void CDialog::OnSystemCommand(SystemCommand) {}

bool CDialog::UpdateData(bool saveAndValidate) {
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

// ---- Notifications ------------------------------------------------------------------------

void CDialog::Notify(Notification notification, int id) {
    const bool focus = notification == Notification::FocusGained ||
                       notification == Notification::FocusLost;
    // Only focus notifications are dropped here; commands still go through after EndDialog.
    if (focus && (m_ended || id == kUnusedId))
        return;
    if (RunRoute(notification, id))
        return;
    if (notification == Notification::Command && id == kIdOk)
        OnOK();
    else if (notification == Notification::Command && id == kIdCancel)
        OnCancel();
}

void CDialog::EnterPressed() {
    QWidget* focus = m_window ? m_window->focusWidget() : nullptr;
    // A focused push button takes Enter even when disabled, and then nothing happens. One with
    // kUnusedId is passed over in favour of the default button.
    if (auto* button = qobject_cast<QPushButton*>(focus); button && ControlId(button) != kUnusedId) {
        if (button->isEnabled())
            button->click();
        return;
    }
    int id = kIdOk;
    for (const DialogControl& control : Controls()) {
        // The first default button decides: disabled, it swallows Enter; without any, the command
        // is kIdOk.
        if (control.kind == ControlKind::DefPushButton) {
            if (!control.widget->isEnabled())
                return;
            id = control.id;
            break;
        }
    }
    Notify(Notification::Command, id);
}

void CDialog::WindowMinimizedChanged(bool minimized) {
    OnSystemCommand(minimized ? SystemCommand::Minimize : SystemCommand::Restore);
}

// ---- Window -------------------------------------------------------------------------------

QDialog* CDialog::Window() const { return m_window.data(); }

void CDialog::SetWindowTitle(const QString& title) {
    if (m_window)
        m_window->setWindowTitle(title);
}

void CDialog::SetIcon(const QIcon& icon, bool big) {
    (big ? m_bigIcon : m_smallIcon) = icon;
    ApplyIcon();
}

void CDialog::ApplyIcon() {
    // The window shows the big icon, the small one when it has no big one.
    if (m_window) m_window->setWindowIcon(m_bigIcon.isNull() ? m_smallIcon : m_bigIcon);
}

MessageResult CDialog::MessageBox(const QString& text, const QString& caption, MessageIcon icon,
                                  MessageButtons buttons) {
    return ShowMessage(text, caption, icon, buttons, m_window.data());
}

}  // namespace kestrune
