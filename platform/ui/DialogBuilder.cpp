#include "platform/ui/DialogBuilder.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/ComboSizing.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MenuBarKeys.h"
#include "platform/ui/ScreenFit.h"

namespace kestrune {
namespace {

constexpr int kEdge = 2;  // the classic 3D edge, pixels

Qt::WindowFlags FlagsFor(unsigned styles) {
    Qt::WindowFlags flags = (styles & kMinimizeBox) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (styles & kSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (styles & kMinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (styles & kFixedSize)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

// One build: the template, its font and units, and what has been made so far.
class Builder {
public:
    Builder(const DialogTemplate& t, std::function<void(Notification, int)> notify, QObject* filter)
        : m_template(t), m_notify(std::move(notify)), m_filter(filter) {
        // Font and units when the window is built: both follow the desktop's font size then.
        const QString face = QString::fromStdString(t.fontFace);
        m_font = MakeFont(face, t.fontPointSize);
        m_units = BaseUnitsForFont(face, t.fontPointSize);
    }

    BuiltDialog Build(CDialog& owner, QWidget* parent, const MenuTemplate* menu);

private:
    void BuildMenu(const MenuTemplate& menu);
    void BuildControl(const ControlTemplate& control);
    // The widget of one control; `rect` (pixels) is adjusted where the kind sizes itself.
    QWidget* MakeControlWidget(const ControlTemplate& control, QRect& rect);
    QWidget* MakeButton(const ControlTemplate& control);
    QWidget* MakeCheckBox(const ControlTemplate& control);
    QWidget* MakeDropDown(const ControlTemplate& control, QRect& rect);
    QWidget* MakeListBox(const ControlTemplate& control);
    void NameControls();

    const DialogTemplate& m_template;
    std::function<void(Notification, int)> m_notify;
    QObject* m_filter;
    QFont m_font;
    DialogBaseUnits m_units;
    BuiltDialog m_built;
};

BuiltDialog Builder::Build(CDialog& owner, QWidget* parent, const MenuTemplate* menu) {
    auto* window = new DialogWindow(&owner, parent, FlagsFor(m_template.styles));
    m_built.window = window;
    window->setWindowTitle(QString::fromStdString(m_template.caption));
    window->setFont(m_font);

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (menu) {
        m_built.menuBar = new QMenuBar(window);
        m_built.menuBar->setNativeMenuBar(false);
        layout->setMenuBar(m_built.menuBar);
        BuildMenu(*menu);
        SetUpMenuBarKeys(*m_built.menuBar, *window);
    }
    m_built.client = new QWidget(window);
    m_built.client->setObjectName(QLatin1String(kClientName));
    m_built.client->setFixedSize(DluToPixelsX(m_template.width, m_units),
                                 DluToPixelsY(m_template.height, m_units));
    layout->addWidget(m_built.client);

    for (const ControlTemplate& control : m_template.controls)
        BuildControl(control);
    NameControls();
    // Frames stand behind the controls they surround and let clicks through.
    for (const DialogControl& control : m_built.controls)
        if (control.kind == ControlKind::GroupBox)
            control.widget->lower();
    layout->activate();  // fixes the window's size now
    return std::move(m_built);
}

// Every control: its widget by kind, then what all of them share.
void Builder::BuildControl(const ControlTemplate& c) {
    QRect rect = DluToPixels(c.x, c.y, c.w, c.h, m_units);
    QWidget* widget = MakeControlWidget(c, rect);
    widget->setProperty(kControlIdProperty, c.id);
    widget->setGeometry(rect);
    if (c.styles & kDisabled)
        widget->setEnabled(false);
    if (c.styles & kHidden)
        widget->hide();
    widget->installEventFilter(m_filter);
    m_built.controls.push_back({c.id, c.kind, widget});
}

QWidget* Builder::MakeControlWidget(const ControlTemplate& c, QRect& rect) {
    QWidget* client = m_built.client;
    switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: return MakeButton(c);
    case ControlKind::Edit:
        return (c.styles & kMultiline) ? MakeTextEdit(c, client) : MakeLineEdit(c, client);
    case ControlKind::StaticText: return MakeStaticText(c, client);
    case ControlKind::StaticBitmap: return MakeStaticBitmap(c, rect, client);
    case ControlKind::GroupBox: return MakeGroupBox(c, client);
    case ControlKind::CheckBox: return MakeCheckBox(c);
    case ControlKind::DropDownList: return MakeDropDown(c, rect);
    case ControlKind::ListBox: return MakeListBox(c);
    }
    return MakeStaticText(c, client);  // not reached: every kind is handled above
}

QWidget* Builder::MakeButton(const ControlTemplate& c) {
    auto* button = new DialogPushButton(QString::fromStdString(c.text), m_built.client);
    button->setAutoDefault(false);
    const bool isDefault = c.kind == ControlKind::DefPushButton;
    button->SetDrawnAsDefault(isDefault);
    // Qt's own default flag (which assistive tools report) goes to the button Enter presses.
    const bool first = std::none_of(m_built.controls.begin(), m_built.controls.end(),
                                    [](const DialogControl& e) { return e.kind == ControlKind::DefPushButton; });
    button->setDefault(isDefault && first);
    QObject::connect(button, &QPushButton::clicked, button,
                     [notify = m_notify, id = c.id] { notify(Notification::Command, id); });
    return button;
}

QWidget* Builder::MakeCheckBox(const ControlTemplate& c) {
    auto* box = new DialogCheckBox(QString::fromStdString(c.text), m_built.client);
    QObject::connect(box, &QCheckBox::clicked, box,
                     [notify = m_notify, id = c.id] { notify(Notification::Clicked, id); });
    return box;
}

// The template's height includes the dropped list: the field gets one line's height, and the
// list as many lines as fit into the rest.
QWidget* Builder::MakeDropDown(const ControlTemplate& c, QRect& rect) {
    auto* combo = new DropDownList(m_built.client);
    combo->setEditable(false);
    combo->setFocusPolicy(Qt::StrongFocus);  // a wheel turn does not take the focus
    for (const std::string& item : c.items)
        combo->addItem(QString::fromStdString(item));
    combo->setCurrentIndex(-1);
    const int itemHeight = QFontMetrics(m_font).height();
    const int fieldHeight = itemHeight + 8;
    const int lines = std::max(1, (rect.height() - fieldHeight - 4 * kEdge) / itemHeight);
    combo->setMaxVisibleItems(lines);
    rect.setHeight(fieldHeight);
    // Connected once filled: the entries of the template are no selection of the user's.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                     [notify = m_notify, id = c.id] { notify(Notification::SelectionChanged, id); });
    return combo;
}

QWidget* Builder::MakeListBox(const ControlTemplate& c) {
    auto* list = new QListWidget(m_built.client);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(false);
    for (const std::string& item : c.items)
        list->addItem(QString::fromStdString(item));
    list->setCurrentRow(-1);
    if (c.styles & kNotify) {
        // On the selection, not the current row: a click moves the current row first and
        // selects afterwards, so a handler told of the row would still read the old selection.
        QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                         [notify = m_notify, id = c.id] { notify(Notification::SelectionChanged, id); });
    }
    return list;
}

// Edits and lists have no text of their own: the label just before them in the template names
// them (as its buddy, which is also how assistive tools on Linux find a control's label).
void Builder::NameControls() {
    const auto needsLabel = [](ControlKind kind) {
        return kind == ControlKind::Edit || kind == ControlKind::DropDownList || kind == ControlKind::ListBox;
    };
    const std::vector<DialogControl>& controls = m_built.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& control = m_template.controls[i];
        QWidget* widget = controls[i].widget;
        QString name = QString::fromStdString(control.name);
        if (i > 0 && needsLabel(control.kind)) {
            const ControlTemplate& before = m_template.controls[i - 1];
            if (before.kind == ControlKind::StaticText && !before.text.empty()) {
                static_cast<QLabel*>(controls[i - 1].widget)->setBuddy(widget);
                if (name.isEmpty()) name = QString::fromStdString(before.text).remove(QLatin1Char('&'));
            }
        }
        if (name.isEmpty()) continue;
        widget->setAccessibleName(name);  // a drop-down's list takes it when it drops (DropDownList)
    }
}

void Builder::BuildMenu(const MenuTemplate& menuTemplate) {
    for (const MenuPopupTemplate& popup : menuTemplate.popups) {
        QMenu* menu = m_built.menuBar->addMenu(QString::fromStdString(popup.text));
        for (const MenuItemTemplate& item : popup.items) {
            if (item.separator) {
                menu->addSeparator();
                continue;
            }
            if (item.submenu) {
                QMenu* sub = menu->addMenu(QString::fromStdString(item.text));
                sub->menuAction()->setData(item.id);
                sub->menuAction()->setEnabled(!item.greyed);
                continue;
            }
            QAction* action = menu->addAction(QString::fromStdString(item.text));
            action->setData(item.id);
            action->setEnabled(!item.greyed);
            if (!item.shortcut.empty())
                action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut), QKeySequence::PortableText));
            QObject::connect(action, &QAction::triggered, action,
                             [notify = m_notify, id = item.id] { notify(Notification::Command, id); });
        }
        if (popup.greyed)
            menu->menuAction()->setEnabled(false);
        m_built.popups.push_back(menu);
    }
}

}  // namespace

BuiltDialog BuildDialog(CDialog& owner, QWidget* parent, const DialogTemplate& dialogTemplate,
                        const MenuTemplate* menuTemplate,
                        std::function<void(Notification, int)> notify, QObject* controlFilter) {
    // At the desktop's ratio, or, where the window would not fit its screen, again at the ratio
    // that fits (the menu bar and the frame do not grow quite in step: a step down more at most).
    const QSize available = AvailableGeometryFor(parent).size();
    double scale = DesktopFontScale();
    for (;;) {
        const ScopedFontScale scoped(scale);
        BuiltDialog built = Builder(dialogTemplate, notify, controlFilter).Build(owner, parent, menuTemplate);
        built.fontScale = scale;
        const double fitting = FittingFontScale(scale, FrameSizeOf(*built.window, parent), available);
        if (fitting >= scale)
            return built;
        built.window->Disown();
        delete built.window;
        scale = std::max(1.0, std::min(fitting, scale - kFontScaleStep));
    }
}

}  // namespace kestrune
