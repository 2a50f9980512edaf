#pragma once
// CDialog: a dialog built from a DialogTemplate (and optionally a MenuTemplate) as a QDialog.
// Controls are found by ID; their notifications are routed to handlers by ID; values travel
// between controls and members through DoDataExchange. Derive, override the virtuals, route
// handlers in the constructor, and run it with DoModal().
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
//                    handler's SetFocusTo). Focus leaving the window because a message box or
//                    another window opens, or the window is deactivated, is not a loss; when
//                    the window becomes active again and the focus returns to the same control,
//                    nothing is sent. If a handler moved the focus while the window was
//                    inactive, the move is reported when the window is active again.
//                    Notifications are synchronous: a handler that moves the focus makes the
//                    control losing it report its loss before SetFocusTo returns. After
//                    EndDialog no focus notifications are sent.
#include <QFont>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/SystemMenu.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace kestrune {

class DataExchange;
class DialogWindow;
class FocusFilter;

enum class Notification { Command, Clicked, SelectionChanged, FocusGained, FocusLost };

class CDialog {
public:
    using Handler = std::function<void(int id)>;
    using PlainHandler = std::function<void()>;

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
    // With Show() this runs the dialog modeless (tests).
    bool Create();
    // Shows the built window, activates it and waits until it is the active window.
    void Show();
    // Ends the dialog with `result` (kIdOk, kIdCancel, or any other number) and hides it.
    void EndDialog(int result);
    int Result() const { return m_result; }
    bool IsBuilt() const { return m_window != nullptr; }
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
    // Before the default processing of a system command: Minimize and Restore when the window
    // is minimized or restored (by the window manager or SendSystemCommand), Close, Move, Size.
    virtual void OnSystemCommand(SystemCommand command);

    // Runs DoDataExchange; saveAndValidate = controls to members (with the checks). Returns
    // false when a value was refused (its message has been shown, the focus moved to it).
    bool UpdateData(bool saveAndValidate = true);

    // ---- Routing ----------------------------------------------------------------------------
    void Route(Notification notification, int id, Handler handler);
    void Route(Notification notification, int id, PlainHandler handler);
    void Route(Notification notification, std::initializer_list<int> ids, Handler handler);
    void RouteRange(Notification notification, int firstId, int lastId, Handler handler);
    // Dispatches as if the notification had come from the control or menu.
    void Notify(Notification notification, int id);
    void SendCommand(int id) { Notify(Notification::Command, id); }

    // ---- Window -----------------------------------------------------------------------------
    QDialog* Window() const;
    QWidget* Client() const { return m_client; }  // the area the controls stand on
    QMenuBar* MenuBar() const { return m_menuBar; }
    const DialogTemplate& Template() const { return m_template; }
    void SetWindowTitle(const QString& title);
    QString WindowTitle() const;
    // The large and the small icon; the window shows the large one, else the small one.
    void SetIcon(const QIcon& icon, bool big);
    QIcon Icon(bool big) const { return big ? m_bigIcon : m_smallIcon; }
    MessageResult MessageBox(const QString& text, const QString& caption,
                             MessageIcon icon = MessageIcon::None,
                             MessageButtons buttons = MessageButtons::Ok);

    // ---- Controls by ID (null / no-op when there is no such control) ----------------------------
    QWidget* Control(int id) const;
    ControlKind KindOf(int id) const;   // StaticText when absent
    int ControlId(const QWidget* widget) const;  // kUnusedId when not a control of this dialog
    int FocusedControlId() const;       // the control with the focus (also while the window is
                                        // inactive: the one that gets it back); kUnusedId if none
    QLineEdit* Edit(int id) const;      // one-line edits
    QPlainTextEdit* MultilineEdit(int id) const;
    QComboBox* DropDown(int id) const;
    QListWidget* ListBox(int id) const;
    QCheckBox* CheckBox(int id) const;
    QPushButton* Button(int id) const;  // push and default push buttons
    QLabel* Static(int id) const;       // static texts and bitmaps
    QGroupBox* GroupBox(int id) const;

    // Text of edits, static texts, buttons, check boxes, group boxes; for a drop-down or list
    // box the selected entry's text. Lines of a multiline edit end in "\r\n" both ways.
    void SetText(int id, const QString& text);
    QString Text(int id) const;
    void EnableControl(int id, bool enable = true);
    bool IsControlEnabled(int id) const;
    void ShowControl(int id, bool show = true);
    bool IsControlShown(int id) const;  // not hidden (the window itself may be hidden)
    void SetFocusTo(int id);            // moves the keyboard focus to the control
    void SelectAllText(int id);         // edits
    // Puts the focus back on a control whose value was refused and selects all of an edit's
    // text, so that what the user types next replaces it. Every refusal goes through here.
    void FocusRefused(int id);
    void SetTextLimit(int id, int limit);  // edits; 0 = the default limit
    void SetReadOnly(int id, bool readOnly);
    void SetControlFont(int id, const QFont& font);
    // What a screen reader calls the control, for one whose name is known only at run time
    // (the template's `name` covers the others); with `labelId`, that static text becomes the
    // control's label (its buddy).
    void SetAccessibleName(int id, const QString& name, int labelId = kUnusedId);
    // Check boxes: 0 unchecked, 1 checked, 2 indeterminate.
    void SetCheck(int id, int state);
    int Check(int id) const;

    // Drop-down lists and list boxes. Indexes from 0; -1 = no selection.
    int AddString(int id, const QString& text);  // appended; returns its index
    void ResetContent(int id);
    int ItemCount(int id) const;
    QString ItemText(int id, int index) const;
    void SetItemData(int id, int index, std::uint32_t data);
    std::uint32_t ItemData(int id, int index) const;  // 0 when absent
    int SelectedIndex(int id) const;
    void SetSelectedIndex(int id, int index);  // no SelectionChanged notification

    // ---- Menu ---------------------------------------------------------------------------------
    QAction* MenuAction(int commandId) const;  // first item with that command, any popup
    void EnableMenuItem(int commandId, bool enable);  // by command: enable or grey
    bool IsMenuItemEnabled(int commandId) const;
    void EnableMenuPopup(int position, bool enable);  // the whole popup at that position
    bool IsMenuPopupEnabled(int position) const;
    void DrawMenuBar();  // redraws the menu bar

    // ---- System menu ----------------------------------------------------------------------------
    SystemMenu& SystemMenuModel() { return m_systemMenu; }
    const SystemMenu& SystemMenuModel() const { return m_systemMenu; }
    // OnSystemCommand, then the default: Minimize/Restore the window, Close = command 2.
    void SendSystemCommand(SystemCommand command);

private:
    friend class DialogWindow;
    friend class FocusFilter;
    struct ControlEntry {
        int id;
        ControlKind kind;
        QWidget* widget;
    };

    void Build();
    void BuildControl(const ControlTemplate& control);
    // The widget of one control; `rect` (pixels) is adjusted where the kind sizes itself.
    QWidget* MakeControlWidget(const ControlTemplate& control, QRect& rect);
    QWidget* MakeButton(const ControlTemplate& control);
    QWidget* MakeCheckBox(const ControlTemplate& control);
    QWidget* MakeDropDown(const ControlTemplate& control, QRect& rect);
    QWidget* MakeListBox(const ControlTemplate& control);
    void BuildMenu();
    void NameControls();
    const ControlEntry* Find(int id) const;
    void Dispatch(Notification notification, int id);
    // From DialogWindow and the control filter.
    void ControlFocusIn(QWidget* widget, int reason);
    void ControlFocusOut(QWidget* widget, int reason);
    void WindowMinimizedChanged(bool minimized);
    void EnterPressed();
    void FocusFirstTabStop();

    DialogTemplate m_template;
    std::unique_ptr<MenuTemplate> m_menuTemplate;
    QWidget* m_parent = nullptr;
    QPointer<DialogWindow> m_window;
    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    std::vector<QMenu*> m_popups;
    std::vector<ControlEntry> m_controls;
    std::unique_ptr<QObject> m_focusFilter;
    QPointer<QWidget> m_focusControl;  // reported as having the focus (kept while inactive)
    QFont m_font;
    DialogBaseUnits m_units;
    QIcon m_bigIcon, m_smallIcon;
    SystemMenu m_systemMenu;
    std::map<std::pair<Notification, int>, Handler> m_routes;
    int m_result = 0;
    bool m_ended = false;
    int m_selectingGuard = 0;      // program-made selection changes are not notified
    bool m_inSystemCommand = false;
};

}  // namespace kestrune
