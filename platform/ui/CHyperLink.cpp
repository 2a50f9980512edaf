#include "platform/ui/CHyperLink.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>

#include "platform/ui/CDialog.h"
#include "platform/ui/LinkColours.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/Services.h"

namespace kestrune {

namespace {

// The label's property that marks it as a link for the accessibility factory below.
constexpr char kLinkProperty[] = "kestrune_link";

// What an assistive tool finds for a link label: the link role, its name and target, and a
// press action that opens it.
class LinkAccessible : public QAccessibleWidget {
public:
    LinkAccessible(QLabel* label, CHyperLink* link) : QAccessibleWidget(label, QAccessible::Link), m_link(link) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) text = static_cast<QLabel*>(widget())->text();
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        state.traversed = m_link && m_link->Visited();
        return state;
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (m_link) m_link->Open();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QPointer<CHyperLink> m_link;
};

QAccessibleInterface* LinkAccessibleFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (!label) return nullptr;
    auto* link = dynamic_cast<CHyperLink*>(label->property(kLinkProperty).value<QObject*>());
    return link ? new LinkAccessible(label, link) : nullptr;
}

// A dotted frame in the link's colour around a link that has the keyboard focus (a label draws
// none of its own): a child of the label, drawn over it, that the mouse passes through.
class FocusMark : public QWidget {
public:
    explicit FocusMark(QLabel* label) : QWidget(label) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("focusMark"));
        setGeometry(label->rect());
        setVisible(label->hasFocus());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(parentWidget()->palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

}  // namespace

CHyperLink::CHyperLink() = default;

CHyperLink::~CHyperLink() {
    if (m_label) {
        m_label->removeEventFilter(this);
        m_label->setProperty(kLinkProperty, QVariant());
    }
}

bool CHyperLink::Attach(CDialog& dialog, int id) { return Attach(dialog.Static(id)); }

bool CHyperLink::Attach(QLabel* label) {
    if (!label)
        return false;
    if (label == m_label)
        return true;
    if (m_label) {
        m_label->removeEventFilter(this);
        m_label->setProperty(kLinkProperty, QVariant());
        delete m_focusMark;
    }
    m_label = label;
    m_watched = label;
    m_originalGeometry = label->geometry();
    if (!m_hasFont)
        m_font = label->font();
    label->setCursor(Qt::PointingHandCursor);
    // In the Tab chain, opened with Enter or Space, marked while it has the focus, and a link
    // to assistive tools (an interface made before it was one is made again).
    label->setFocusPolicy(Qt::StrongFocus);
    static const bool factory = (QAccessible::installFactory(LinkAccessibleFactory), true);
    (void)factory;
    label->setProperty(kLinkProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(label); old && old->role() != QAccessible::Link)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    m_focusMark = new FocusMark(label);
    label->setToolTip(m_target);
    label->setAccessibleDescription(m_target);
    label->installEventFilter(this);
    Apply();
    return true;
}

// Leaves the label's text and the visited state as they are.
void CHyperLink::SetURL(const QString& target) {
    m_target = target;
    if (m_label) {
        m_label->setToolTip(target);
        m_label->setAccessibleDescription(target);
    }
}

void CHyperLink::ModifyLinkStyle(unsigned remove, unsigned add, bool apply) {
    // Removal comes first, so a flag in both masks ends up set. From the default 0x5, removing 0x4
    // and adding 0x8 gives 0x9.
    m_style = (m_style & ~remove) | add;
    if (apply)
        Apply();
}

void CHyperLink::SetFont(const QFont& font) {
    m_font = font;
    m_hasFont = true;
    Apply();
}

QFont CHyperLink::Font() const { return m_label ? m_label->font() : m_font; }

QColor CHyperLink::TextColour() const {
    // The palette the label stands on, not its own (which holds the colour it was given).
    const QWidget* parent = m_label ? m_label->parentWidget() : nullptr;
    const LinkColours shown =
        ThemeLinkColours(parent ? parent->palette() : QApplication::palette(), {m_linkColour, m_visitedColour});
    return m_visited ? shown.visited : shown.link;
}

void CHyperLink::SetVisited(bool visited) {
    m_visited = visited;
    Apply();
}

void CHyperLink::Apply() {
    if (!m_label)
        return;
    QFont font = m_font;
    font.setUnderline(m_style & kUnderline);
    m_label->setFont(font);
    ApplyColour();

    // Fitted to its content, so only the text or picture itself is the link; the content
    // keeps its alignment inside the original place.
    QRect rect = m_originalGeometry;
    if (m_style & kAdjustToFit) {
        QSize content;
        if (!m_label->pixmap().isNull()) {
            content = m_label->pixmap().deviceIndependentSize().toSize();
        } else {
            const QFontMetrics metrics(font);
            const QRect bounds = metrics.boundingRect(
                QRect(0, 0, rect.width(), rect.height()),
                int(Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop), m_label->text());
            content = QSize(std::min(bounds.width() + 1, rect.width()),
                            std::min(bounds.height(), std::max(rect.height(), metrics.height())));
        }
        int x = rect.x();
        if (m_label->alignment() & Qt::AlignHCenter)
            x += (rect.width() - content.width()) / 2;
        else if (m_label->alignment() & Qt::AlignRight)
            x += rect.width() - content.width();
        rect = QRect(QPoint(x, rect.y()), content);
    }
    m_label->setGeometry(rect);
    m_label->update();
}

void CHyperLink::ApplyColour() {
    const QColor colour = TextColour();
    QPalette palette = m_label->palette();
    // A matching colour is not enough: it must also be marked as set in the label's palette, or it
    // is written anyway.
    if (palette.color(QPalette::WindowText) == colour && palette.isBrushSet(QPalette::Active, QPalette::WindowText))
        return;  // also ends the palette change that setting it sends
    palette.setColor(QPalette::WindowText, colour);
    m_label->setPalette(palette);
}

bool CHyperLink::Open() {
    const ShellOutcome outcome = CurrentServices().shell->Open(m_target);
    if (outcome.opened) {
        SetVisited(true);
        return true;
    }
    // Both values go in through one arg call, so a target that itself contains %1 or %2 is shown
    // unchanged.
    ShowMessage(QStringLiteral("Can't open link: %1\n\n%2").arg(m_target, outcome.reason),
                ApplicationCaption(), MessageIcon::Exclamation, MessageButtons::Ok,
                m_label ? m_label->window() : nullptr);
    return false;
}

bool CHyperLink::eventFilter(QObject* watched, QEvent* event) {
    // A plain pointer compare: while the window is deleted the label may be half destroyed,
    // and must not be looked at as a QLabel.
    if (watched != m_watched || m_label.isNull())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (!m_label->hasFocus())
            m_label->setFocus(Qt::MouseFocusReason);
        m_pressed = !(m_style & kDownClick);
        if ((m_style & kDownClick) && event->type() == QEvent::MouseButtonPress)
            Open();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const bool open = m_pressed && m_label &&
                          m_label->rect().contains(mouse->position().toPoint());
        m_pressed = false;
        if (open)
            Open();
        return true;
    }
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        ApplyColour();  // a theme switched while the window is open
        return false;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:  // the link's, not the window's default button
            Open();
            return true;
        default:
            return false;
        }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (m_focusMark) m_focusMark->setVisible(event->type() == QEvent::FocusIn);
        return false;
    case QEvent::Resize:
        if (m_focusMark) m_focusMark->setGeometry(m_label->rect());
        return false;
    default:
        return false;
    }
}

}  // namespace kestrune
