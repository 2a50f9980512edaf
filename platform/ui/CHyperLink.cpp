#include "platform/ui/CHyperLink.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

#include "platform/ui/CDialog.h"
#include "platform/ui/LinkColours.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/Services.h"

namespace kestrune {

CHyperLink::CHyperLink() = default;

CHyperLink::~CHyperLink() {
    if (m_label)
        m_label->removeEventFilter(this);
}

bool CHyperLink::Attach(CDialog& dialog, int id) { return Attach(dialog.Static(id)); }

bool CHyperLink::Attach(QLabel* label) {
    if (!label)
        return false;
    if (label == m_label)
        return true;
    if (m_label)
        m_label->removeEventFilter(this);
    m_label = label;
    m_watched = label;
    m_originalGeometry = label->geometry();
    if (!m_hasFont)
        m_font = label->font();
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::ClickFocus);
    label->setToolTip(m_target);
    label->setAccessibleDescription(m_target);
    label->installEventFilter(this);
    Apply();
    return true;
}

void CHyperLink::SetURL(const QString& target) {
    m_target = target;
    if (m_label) {
        m_label->setToolTip(target);
        m_label->setAccessibleDescription(target);
    }
}

void CHyperLink::ModifyLinkStyle(unsigned remove, unsigned add, bool apply) {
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
            content = m_label->pixmap().size();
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
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
            Open();
            return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace kestrune
