#pragma once
// CDialog: a dialog built from a DialogTemplate (and optionally a MenuTemplate) as a QDialog.
// Derive, override the virtuals, route handlers in the constructor, and run it with DoModal().
// It is made of small rooms: the template builder makes the window (DialogBuilder.h), the
// notification router hears the controls (NotificationRouter.h), the control access and the
// menu reach them by ID (DialogControls.h, DialogMenu.h); CDialog runs the window and the
// value exchange over them.
//
// Notifications:
//   Command          push button clicked, menu item chosen, Enter (command of the focused push
//                    button, else of the first default push button, else 1), Escape and the
//                    close box (command 2). Unrouted 1 runs OnOK, unrouted 2 runs OnCancel.
//   Clicked          check box clicked by the user (after it toggled). Unrouted, it falls back
//                    to a Command route of the same ID.
//   SelectionChanged the user changed the selection of a drop-down list, or of a list box with
//                    kNotify. Not sent when the program selects (SetSelectedIndex).
//   FocusGained / FocusLost
//                    the keyboard focus moved between controls of THIS dialog (Tab, a click, a
//                    handler's FocusRefused). Focus leaving the window because a message box or
//                    another window opens, or the window is deactivated, is not a loss; when
//                    the window becomes active again and the focus returns to the same control,
//                    nothing is sent. If a handler moved the focus while the window was
//                    inactive, the move is reported when the window is active again.
//                    Notifications are synchronous: a handler that moves the focus makes the
//                    control losing it report its loss before the move returns. After
//                    EndDialog no focus notifications are sent.
#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <memory>

#include "platform/ui/DialogControls.h"
#include "platform/ui/DialogMenu.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/NotificationRouter.h"
#include "platform/ui/SystemMenu.h"

class QWidget;

namespace kestrune {

class DataExchange;
class DialogWindow;
class ControlEventFilter;

class CDialog : public NotificationRouter, public DialogControls, public DialogMenu {
public:
    explicit CDialog(const DialogTemplate& dialogTemplate,
                     const MenuTemplate* menuTemplate = nullptr, QWidget* parent = nullptr);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // ---- Running ----------------------------------------------------------------------------
    // Builds the window, runs OnInitDialog, runs it modally until EndDialog, then OnDestroy and
    // the window is deleted (members stay). Returns the result given to EndDialog.
    int DoModal();
    // Builds the window and runs OnInitDialog without showing it; false if already built.
    // Shown, this runs the dialog modeless (tests).
    bool Create();
    // Ends the dialog with `result` (kIdOk, kIdCancel, or any other number) and hides it.
    void EndDialog(int result);
    int Result() const { return m_result; }
    bool IsEnded() const { return m_ended; }
    // OnDestroy, then deletes the window. DoModal does this itself.
    void DestroyWindow();

    // ---- Overridables -----------------------------------------------------------------------
    // Default: UpdateData(false); true = the focus goes to the first tab stop.
    virtual bool OnInitDialog();
    // Default: nothing. dx.Saving() tells the direction.
    virtual void DoDataExchange(DataExchange& dx);
    // Default: UpdateData(true) and, when it succeeds, EndDialog(kIdOk).
    virtual void OnOK();
    // Default: EndDialog(kIdCancel).
    virtual void OnCancel();
    // Just before the window is deleted.
    virtual void OnDestroy();
    // Minimize and Restore, when the window is minimized or restored.
    virtual void OnSystemCommand(SystemCommand command);

    // Runs DoDataExchange; saveAndValidate = controls to members (with the checks). Returns
    // false when a value was refused (its message has been shown, the focus moved to it).
    bool UpdateData(bool saveAndValidate = true);

    // Dispatches as if the notification had come from the control or menu.
    void Notify(Notification notification, int id);

    // ---- Window -----------------------------------------------------------------------------
    QDialog* Window() const;
    void SetWindowTitle(const QString& title);
    // The large and the small icon; the window shows the large one, else the small one.
    void SetIcon(const QIcon& icon, bool big);
    QIcon Icon(bool big) const { return big ? m_bigIcon : m_smallIcon; }
    MessageResult MessageBox(const QString& text, const QString& caption,
                             MessageIcon icon = MessageIcon::None,
                             MessageButtons buttons = MessageButtons::Ok);

    // ---- System menu ----------------------------------------------------------------------------
    SystemMenu& SystemMenuModel() { return m_systemMenu; }
    const SystemMenu& SystemMenuModel() const { return m_systemMenu; }

private:
    friend class DialogWindow;
    // From DialogWindow.
    void WindowMinimizedChanged(bool minimized);
    void EnterPressed();
    void FocusFirstTabStop();
    void ApplyIcon();

    DialogTemplate m_template;
    std::unique_ptr<MenuTemplate> m_menuTemplate;
    QWidget* m_parent = nullptr;
    QPointer<DialogWindow> m_window;
    std::unique_ptr<ControlEventFilter> m_controlFilter;
    QIcon m_bigIcon, m_smallIcon;
    SystemMenu m_systemMenu;
    int m_result = 0;
    bool m_ended = false;
};

}  // namespace kestrune
