#include "platform/ui/CDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/ComboSizing.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ResourceImages.h"

namespace kestrune {
namespace {

constexpr char kIdProperty[] = "kestruneControlId";
constexpr int kEdge = 2;  // the classic 3D edge, pixels

// Focus that leaves or re-enters the whole window, or goes to a popup or the menu bar, is not
// a move between the dialog's controls.
bool LeavesWindow(int reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

// Counts program-made selection changes so they are not reported as the user's.
struct Guard {
    explicit Guard(int& counter) : m_counter(counter) { ++m_counter; }
    ~Guard() { --m_counter; }
    int& m_counter;
};

// The digits 0 to 9 and nothing else, as a regular expression [0-9]* would take them, without
// compiling one for every such edit before the first paint.
class DigitsOnlyValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override {
        const bool digits = std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
        return digits ? Acceptable : Invalid;
    }
};

// The controls that report nothing to the dialog, built from their template alone.
QWidget* MakeLineEdit(const ControlTemplate& c, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromStdString(c.text), parent);
    edit->setReadOnly(c.styles & kReadOnly);
    if (c.textLimit > 0)
        edit->setMaxLength(c.textLimit);
    if (c.styles & kDigitsOnly)
        edit->setValidator(new DigitsOnlyValidator(edit));
    return edit;
}

QWidget* MakeTextEdit(const ControlTemplate& c, QWidget* parent) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setPlainText(QString::fromStdString(c.text));
    edit->setReadOnly(c.styles & kReadOnly);
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode((c.styles & kHorizontalScroll) ? QPlainTextEdit::NoWrap
                                                         : QPlainTextEdit::WidgetWidth);
    return edit;
}

QWidget* MakeStaticText(const ControlTemplate& c, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromStdString(c.text));
    label->setWordWrap(true);
    label->setAlignment(((c.styles & kCentred) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return label;
}

// A picture control takes its picture's size.
QWidget* MakeStaticBitmap(const ControlTemplate& c, QRect& rect, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QPixmap picture = LoadBitmap(c.bitmap);
    if (!picture.isNull()) {
        label->setPixmap(picture);
        rect.setSize(picture.size());
    }
    return label;
}

QWidget* MakeGroupBox(const ControlTemplate& c, QWidget* parent) {
    auto* box = new QGroupBox(QString::fromStdString(c.text), parent);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

}  // namespace

// Watches the focus of every control, and keeps the wheel off drop-down lists the user is
// not working with.
class FocusFilter : public QObject {
public:
    explicit FocusFilter(CDialog* owner) : m_owner(owner) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CDialog* m_owner;
};

bool FocusFilter::eventFilter(QObject* watched, QEvent* event) {
    // A wheel turned over a list without the focus would change the class or the title unseen.
    if (event->type() == QEvent::Wheel) {
        const auto* combo = qobject_cast<QComboBox*>(watched);
        if (combo && !combo->hasFocus()) {
            event->ignore();
            return true;
        }
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && event->type() == QEvent::FocusIn) {
        m_owner->ControlFocusIn(widget, static_cast<QFocusEvent*>(event)->reason());
    } else if (widget && event->type() == QEvent::FocusOut) {
        // The control first handles losing the focus itself (an edit drops its selection), and
        // only then is the loss reported: a check that refuses the value and selects the text
        // again keeps it selected, so that what the user types next replaces it.
        const int reason = static_cast<QFocusEvent*>(event)->reason();
        const QPointer<QWidget> alive = widget;
        watched->event(event);
        if (alive)
            m_owner->ControlFocusOut(widget, reason);
        return true;
    }
    return false;
}

CDialog::CDialog(const DialogTemplate& dialogTemplate, const MenuTemplate* menuTemplate,
                 QWidget* parent)
    : m_template(dialogTemplate),
      m_menuTemplate(menuTemplate ? std::make_unique<MenuTemplate>(*menuTemplate) : nullptr),
      m_parent(parent),
      m_focusFilter(std::make_unique<FocusFilter>(this)) {}

CDialog::~CDialog() { DestroyWindow(); }

// ---- Running ------------------------------------------------------------------------------

int CDialog::DoModal() {
    if (!m_window && !Create())
        return -1;
    if (!m_ended) {
        const int result = m_window->exec();
        if (!m_ended)
            m_result = result;
    }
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
    Build();
    if (OnInitDialog())
        FocusFirstTabStop();
    return true;
}

void CDialog::Show() {
    if (!m_window)
        return;
    m_window->show();
    m_window->activateWindow();
    for (int i = 0; i < 50 && !m_window->isActiveWindow(); ++i)
        QApplication::processEvents();
}

void CDialog::EndDialog(int result) {
    m_result = result;
    m_ended = true;
    if (m_window)
        m_window->done(result);
}

void CDialog::DestroyWindow() {
    if (!m_window)
        return;
    OnDestroy();
    m_ended = true;  // no notifications while the controls go
    for (const ControlEntry& control : m_controls)
        control.widget->removeEventFilter(m_focusFilter.get());
    m_window->Disown();
    delete m_window.data();
    m_window = nullptr;
    m_client = nullptr;
    m_menuBar = nullptr;
    m_popups.clear();
    m_controls.clear();
    m_focusControl = nullptr;
}

// ---- Overridables -------------------------------------------------------------------------

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(DataExchange&) {}

void CDialog::OnOK() {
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

// ---- Routing ------------------------------------------------------------------------------

void CDialog::Route(Notification notification, int id, Handler handler) {
    m_routes[{notification, id}] = std::move(handler);
}

void CDialog::Route(Notification notification, int id, PlainHandler handler) {
    Route(notification, id, Handler([handler = std::move(handler)](int) { handler(); }));
}

void CDialog::Route(Notification notification, std::initializer_list<int> ids, Handler handler) {
    for (const int id : ids)
        Route(notification, id, handler);
}

void CDialog::RouteRange(Notification notification, int firstId, int lastId, Handler handler) {
    for (int id = firstId; id <= lastId; ++id)
        Route(notification, id, handler);
}

void CDialog::Notify(Notification notification, int id) {
    const bool focus = notification == Notification::FocusGained ||
                       notification == Notification::FocusLost;
    if (focus && (m_ended || id == kUnusedId))
        return;
    Dispatch(notification, id);
}

void CDialog::Dispatch(Notification notification, int id) {
    auto route = m_routes.find({notification, id});
    if (route == m_routes.end() && notification == Notification::Clicked)
        route = m_routes.find({Notification::Command, id});  // a check box click is a command
    if (route != m_routes.end()) {
        const Handler handler = route->second;  // the table may change while it runs
        handler(id);
        return;
    }
    if (notification == Notification::Command && id == kIdOk)
        OnOK();
    else if (notification == Notification::Command && id == kIdCancel)
        OnCancel();
}

void CDialog::ControlFocusOut(QWidget* widget, int reason) {
    if (LeavesWindow(reason))
        return;  // the control keeps the focus for when the window is active again
    if (m_focusControl == widget)
        m_focusControl = nullptr;
    // Also a control that never reported the gain: a handler took the focus from it on its way.
    Notify(Notification::FocusLost, ControlId(widget));
}

void CDialog::ControlFocusIn(QWidget* widget, int reason) {
    (void)reason;
    if (m_focusControl == widget)
        return;  // back where it was, or told twice
    if (QWidget* previous = m_focusControl) {
        // It moved while the window was inactive: no loss has been reported yet.
        m_focusControl = nullptr;
        Notify(Notification::FocusLost, ControlId(previous));
        if (QApplication::focusWidget() != widget)
            return;  // that handler moved it on
    }
    m_focusControl = widget;
    Notify(Notification::FocusGained, ControlId(widget));
}

void CDialog::EnterPressed() {
    QWidget* focus = m_window ? m_window->focusWidget() : nullptr;
    if (auto* button = qobject_cast<QPushButton*>(focus); button && ControlId(button) != kUnusedId) {
        if (button->isEnabled())
            button->click();
        return;
    }
    int id = kIdOk;
    for (const ControlEntry& control : m_controls) {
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
    if (!m_inSystemCommand)
        OnSystemCommand(minimized ? SystemCommand::Minimize : SystemCommand::Restore);
}

void CDialog::SendSystemCommand(SystemCommand command) {
    m_inSystemCommand = true;
    OnSystemCommand(command);
    if (m_window) {
        if (command == SystemCommand::Minimize)
            m_window->showMinimized();
        else if (command == SystemCommand::Restore)
            m_window->showNormal();
    }
    m_inSystemCommand = false;
    if (command == SystemCommand::Close)
        Notify(Notification::Command, kIdCancel);
}

// ---- Building -----------------------------------------------------------------------------

void CDialog::Build() {
    const unsigned styles = m_template.styles;
    Qt::WindowFlags flags = (styles & kMinimizeBox) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (styles & kSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (styles & kMinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (styles & kFixedSize)
        flags |= Qt::MSWindowsFixedSizeDialogHint;

    m_window = new DialogWindow(this, m_parent, flags);
    m_window->setWindowTitle(QString::fromStdString(m_template.caption));
    // Font and units when the window is built: both follow the desktop's font size then.
    const QString face = QString::fromStdString(m_template.fontFace);
    m_font = MakeFont(face, m_template.fontPointSize);
    m_units = BaseUnitsForFont(face, m_template.fontPointSize);
    m_window->setFont(m_font);
    if (!m_bigIcon.isNull() || !m_smallIcon.isNull())
        m_window->setWindowIcon(m_bigIcon.isNull() ? m_smallIcon : m_bigIcon);

    auto* layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (m_menuTemplate) {
        m_menuBar = new QMenuBar(m_window);
        m_menuBar->setNativeMenuBar(false);
        layout->setMenuBar(m_menuBar);
        BuildMenu();
    }
    m_client = new QWidget(m_window);
    m_client->setFixedSize(DluToPixelsX(m_template.width, m_units),
                           DluToPixelsY(m_template.height, m_units));
    layout->addWidget(m_client);

    for (const ControlTemplate& control : m_template.controls)
        BuildControl(control);
    NameControls();
    // Frames stand behind the controls they surround and let clicks through.
    for (const ControlEntry& control : m_controls)
        if (control.kind == ControlKind::GroupBox)
            control.widget->lower();
    layout->activate();  // fixes the window's size now
}

// Every control: its widget by kind, then what all of them share.
void CDialog::BuildControl(const ControlTemplate& c) {
    QRect rect = DluToPixels(c.x, c.y, c.w, c.h, m_units);
    QWidget* widget = MakeControlWidget(c, rect);
    widget->setProperty(kIdProperty, c.id);
    widget->setGeometry(rect);
    if (c.styles & kDisabled)
        widget->setEnabled(false);
    if (c.styles & kHidden)
        widget->hide();
    widget->installEventFilter(m_focusFilter.get());
    m_controls.push_back({c.id, c.kind, widget});
}

QWidget* CDialog::MakeControlWidget(const ControlTemplate& c, QRect& rect) {
    switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: return MakeButton(c);
    case ControlKind::Edit:
        return (c.styles & kMultiline) ? MakeTextEdit(c, m_client) : MakeLineEdit(c, m_client);
    case ControlKind::StaticText: return MakeStaticText(c, m_client);
    case ControlKind::StaticBitmap: return MakeStaticBitmap(c, rect, m_client);
    case ControlKind::GroupBox: return MakeGroupBox(c, m_client);
    case ControlKind::CheckBox: return MakeCheckBox(c);
    case ControlKind::DropDownList: return MakeDropDown(c, rect);
    case ControlKind::ListBox: return MakeListBox(c);
    }
    return MakeStaticText(c, m_client);  // not reached: every kind is handled above
}

QWidget* CDialog::MakeButton(const ControlTemplate& c) {
    auto* button = new DialogPushButton(QString::fromStdString(c.text), m_client);
    button->setAutoDefault(false);
    const bool isDefault = c.kind == ControlKind::DefPushButton;
    button->SetDrawnAsDefault(isDefault);
    // Qt's own default flag (which assistive tools report) goes to the button Enter presses.
    const bool first = std::none_of(m_controls.begin(), m_controls.end(),
                                    [](const ControlEntry& e) { return e.kind == ControlKind::DefPushButton; });
    button->setDefault(isDefault && first);
    const int id = c.id;
    QObject::connect(button, &QPushButton::clicked, button,
                     [this, id] { Notify(Notification::Command, id); });
    return button;
}

QWidget* CDialog::MakeCheckBox(const ControlTemplate& c) {
    auto* box = new DialogCheckBox(QString::fromStdString(c.text), m_client);
    const int id = c.id;
    QObject::connect(box, &QCheckBox::clicked, box,
                     [this, id] { Notify(Notification::Clicked, id); });
    return box;
}

// The template's height includes the dropped list: the field gets one line's height, and the
// list as many lines as fit into the rest.
QWidget* CDialog::MakeDropDown(const ControlTemplate& c, QRect& rect) {
    auto* combo = new DropDownList(m_client);
    combo->setEditable(false);
    combo->setFocusPolicy(Qt::StrongFocus);  // a wheel turn does not take the focus
    {
        Guard guard(m_selectingGuard);
        for (const std::string& item : c.items)
            combo->addItem(QString::fromStdString(item));
        combo->setCurrentIndex(-1);
    }
    const int itemHeight = QFontMetrics(m_font).height();
    const int fieldHeight = itemHeight + 8;
    const int lines = std::max(1, (rect.height() - fieldHeight - 4 * kEdge) / itemHeight);
    combo->setMaxVisibleItems(lines);
    rect.setHeight(fieldHeight);
    const int id = c.id;
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [this, id] {
        if (m_selectingGuard == 0)
            Notify(Notification::SelectionChanged, id);
    });
    return combo;
}

QWidget* CDialog::MakeListBox(const ControlTemplate& c) {
    auto* list = new QListWidget(m_client);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(false);
    {
        Guard guard(m_selectingGuard);
        for (const std::string& item : c.items)
            list->addItem(QString::fromStdString(item));
        list->setCurrentRow(-1);
    }
    if (c.styles & kNotify) {
        // On the selection, not the current row: a click moves the current row first and
        // selects afterwards, so a handler told of the row would still read the old selection.
        const int id = c.id;
        QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, id] {
            if (m_selectingGuard == 0)
                Notify(Notification::SelectionChanged, id);
        });
    }
    return list;
}

// Edits and lists have no text of their own: the label just before them in the template names
// them (as its buddy, which is also how assistive tools on Linux find a control's label).
void CDialog::NameControls() {
    const auto needsLabel = [](ControlKind kind) {
        return kind == ControlKind::Edit || kind == ControlKind::DropDownList || kind == ControlKind::ListBox;
    };
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const ControlTemplate& control = m_template.controls[i];
        QWidget* widget = m_controls[i].widget;
        QString name = QString::fromStdString(control.name);
        if (i > 0 && needsLabel(control.kind)) {
            const ControlTemplate& before = m_template.controls[i - 1];
            if (before.kind == ControlKind::StaticText && !before.text.empty()) {
                static_cast<QLabel*>(m_controls[i - 1].widget)->setBuddy(widget);
                if (name.isEmpty()) name = QString::fromStdString(before.text).remove(QLatin1Char('&'));
            }
        }
        if (name.isEmpty()) continue;
        widget->setAccessibleName(name);  // a drop-down's list takes it when it drops (DropDownList)
    }
}

void CDialog::BuildMenu() {
    for (const MenuPopupTemplate& popup : m_menuTemplate->popups) {
        QMenu* menu = m_menuBar->addMenu(QString::fromStdString(popup.text));
        for (const MenuItemTemplate& item : popup.items) {
            if (item.separator) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromStdString(item.text));
            action->setData(item.id);
            action->setEnabled(!item.greyed);
            const int id = item.id;
            QObject::connect(action, &QAction::triggered, action,
                             [this, id] { Notify(Notification::Command, id); });
        }
        if (popup.greyed)
            menu->menuAction()->setEnabled(false);
        m_popups.push_back(menu);
    }
}

void CDialog::FocusFirstTabStop() {
    for (const ControlEntry& control : m_controls) {
        QWidget* w = control.widget;
        if (w->isEnabled() && !w->isHidden() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// ---- Window -------------------------------------------------------------------------------

QDialog* CDialog::Window() const { return m_window.data(); }

void CDialog::SetWindowTitle(const QString& title) {
    if (m_window)
        m_window->setWindowTitle(title);
}

QString CDialog::WindowTitle() const { return m_window ? m_window->windowTitle() : QString(); }

void CDialog::SetIcon(const QIcon& icon, bool big) {
    (big ? m_bigIcon : m_smallIcon) = icon;
    if (m_window)
        m_window->setWindowIcon(m_bigIcon.isNull() ? m_smallIcon : m_bigIcon);
}

MessageResult CDialog::MessageBox(const QString& text, const QString& caption, MessageIcon icon,
                                  MessageButtons buttons) {
    return ShowMessage(text, caption, icon, buttons, m_window.data());
}

// ---- Controls -----------------------------------------------------------------------------

const CDialog::ControlEntry* CDialog::Find(int id) const {
    if (id == kUnusedId)
        return nullptr;
    for (const ControlEntry& control : m_controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

QWidget* CDialog::Control(int id) const {
    const auto* control = Find(id);
    return control ? control->widget : nullptr;
}

ControlKind CDialog::KindOf(int id) const {
    const auto* control = Find(id);
    return control ? control->kind : ControlKind::StaticText;
}

int CDialog::ControlId(const QWidget* widget) const {
    for (const auto& control : m_controls)
        if (control.widget == widget)
            return control.id;
    return kUnusedId;
}

int CDialog::FocusedControlId() const {
    return m_window ? ControlId(m_window->focusWidget()) : kUnusedId;
}

QLineEdit* CDialog::Edit(int id) const { return qobject_cast<QLineEdit*>(Control(id)); }
QPlainTextEdit* CDialog::MultilineEdit(int id) const {
    return qobject_cast<QPlainTextEdit*>(Control(id));
}
QComboBox* CDialog::DropDown(int id) const { return qobject_cast<QComboBox*>(Control(id)); }
QListWidget* CDialog::ListBox(int id) const { return qobject_cast<QListWidget*>(Control(id)); }
QCheckBox* CDialog::CheckBox(int id) const { return qobject_cast<QCheckBox*>(Control(id)); }
QPushButton* CDialog::Button(int id) const { return qobject_cast<QPushButton*>(Control(id)); }
QLabel* CDialog::Static(int id) const { return qobject_cast<QLabel*>(Control(id)); }
QGroupBox* CDialog::GroupBox(int id) const { return qobject_cast<QGroupBox*>(Control(id)); }

void CDialog::SetText(int id, const QString& text) {
    QWidget* w = Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // An edit whose whole text is selected keeps it so when the program puts a text in:
        // a value just refused stays ready to be typed over when a handler shows the values
        // again after the exchange refused it.
        const bool wholeSelected = edit->hasSelectedText() && edit->selectedText() == edit->text();
        edit->setText(text);
        if (wholeSelected)
            edit->selectAll();
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(w))
        multi->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(w))
        box->setTitle(text);
}

QString CDialog::Text(int id) const {
    QWidget* w = Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* multi = qobject_cast<QPlainTextEdit*>(w))
        return multi->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentIndex() >= 0 ? combo->currentText() : QString();
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        const int index = SelectedIndex(id);
        return index >= 0 ? list->item(index)->text() : QString();
    }
    return {};
}

void CDialog::EnableControl(int id, bool enable) {
    if (QWidget* w = Control(id))
        w->setEnabled(enable);
}

bool CDialog::IsControlEnabled(int id) const {
    QWidget* w = Control(id);
    return w && w->isEnabled();
}

void CDialog::ShowControl(int id, bool show) {
    if (QWidget* w = Control(id))
        w->setVisible(show);
}

bool CDialog::IsControlShown(int id) const {
    QWidget* w = Control(id);
    return w && !w->isHidden();
}

void CDialog::SetFocusTo(int id) {
    if (QWidget* w = Control(id))
        w->setFocus(Qt::OtherFocusReason);
}

void CDialog::SelectAllText(int id) {
    QWidget* w = Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->selectAll();
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(w))
        multi->selectAll();
}

void CDialog::FocusRefused(int id) {
    SetFocusTo(id);
    SelectAllText(id);
}

void CDialog::SetTextLimit(int id, int limit) {
    if (auto* edit = Edit(id))
        edit->setMaxLength(limit > 0 ? limit : 32767);
}

void CDialog::SetReadOnly(int id, bool readOnly) {
    QWidget* w = Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setReadOnly(readOnly);
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(w))
        multi->setReadOnly(readOnly);
}

void CDialog::SetAccessibleName(int id, const QString& name, int labelId) {
    QWidget* w = Control(id);
    if (!w)
        return;
    w->setAccessibleName(name);
    if (QLabel* label = Static(labelId))
        label->setBuddy(w);
}

void CDialog::SetControlFont(int id, const QFont& font) {
    if (QWidget* w = Control(id))
        w->setFont(font);
}

void CDialog::SetCheck(int id, int state) {
    auto* box = CheckBox(id);
    if (!box)
        return;
    if (state == 2) {
        box->setCheckState(Qt::PartiallyChecked);
    } else {
        box->setTristate(false);
        box->setCheckState(state == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

int CDialog::Check(int id) const {
    auto* box = CheckBox(id);
    if (!box)
        return 0;
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

int CDialog::AddString(int id, const QString& text) {
    Guard guard(m_selectingGuard);
    QWidget* w = Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        const int selected = combo->currentIndex();
        combo->addItem(text);
        if (selected < 0)
            combo->setCurrentIndex(-1);  // adding never selects
        return combo->count() - 1;
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        list->addItem(text);
        return list->count() - 1;
    }
    return -1;
}

void CDialog::ResetContent(int id) {
    Guard guard(m_selectingGuard);
    QWidget* w = Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->clear();
    else if (auto* list = qobject_cast<QListWidget*>(w))
        list->clear();
}

int CDialog::ItemCount(int id) const {
    QWidget* w = Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->count();
    if (auto* list = qobject_cast<QListWidget*>(w))
        return list->count();
    return 0;
}

QString CDialog::ItemText(int id, int index) const {
    QWidget* w = Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return index >= 0 && index < combo->count() ? combo->itemText(index) : QString();
    if (auto* list = qobject_cast<QListWidget*>(w))
        return index >= 0 && index < list->count() ? list->item(index)->text() : QString();
    return {};
}

void CDialog::SetItemData(int id, int index, std::uint32_t data) {
    QWidget* w = Control(id);
    const QVariant value = QVariant::fromValue<quint32>(data);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (index >= 0 && index < combo->count())
            combo->setItemData(index, value, Qt::UserRole);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        if (index >= 0 && index < list->count())
            list->item(index)->setData(Qt::UserRole, value);
    }
}

std::uint32_t CDialog::ItemData(int id, int index) const {
    QWidget* w = Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return index >= 0 && index < combo->count()
                   ? combo->itemData(index, Qt::UserRole).value<quint32>() : 0;
    if (auto* list = qobject_cast<QListWidget*>(w))
        return index >= 0 && index < list->count()
                   ? list->item(index)->data(Qt::UserRole).value<quint32>() : 0;
    return 0;
}

int CDialog::SelectedIndex(int id) const {
    QWidget* w = Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        const auto selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.front());
    }
    return -1;
}

void CDialog::SetSelectedIndex(int id, int index) {
    Guard guard(m_selectingGuard);
    QWidget* w = Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        if (index >= 0 && index < list->count()) {
            list->setCurrentRow(index);
        } else {
            list->clearSelection();
            list->setCurrentRow(-1);
        }
    }
}

// ---- Menu ---------------------------------------------------------------------------------

QAction* CDialog::MenuAction(int commandId) const {
    for (QMenu* menu : m_popups)
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->data().toInt() == commandId)
                return action;
    return nullptr;
}

void CDialog::EnableMenuItem(int commandId, bool enable) {
    if (QAction* action = MenuAction(commandId))
        action->setEnabled(enable);
}

bool CDialog::IsMenuItemEnabled(int commandId) const {
    QAction* action = MenuAction(commandId);
    return action && action->isEnabled();
}

void CDialog::EnableMenuPopup(int position, bool enable) {
    if (position >= 0 && position < int(m_popups.size()))
        m_popups[position]->menuAction()->setEnabled(enable);
}

bool CDialog::IsMenuPopupEnabled(int position) const {
    return position >= 0 && position < int(m_popups.size()) &&
           m_popups[position]->menuAction()->isEnabled();
}

void CDialog::DrawMenuBar() {
    if (m_menuBar)
        m_menuBar->update();
}

}  // namespace kestrune
