#pragma once
// CHyperLink: turns a static text or bitmap control into a link that opens its target (a URL, a
// mailto: link or a local file) through the Shell service. The pointer over it is a hand, its
// tool tip and its accessible description show the target, its text is drawn in the link colour and, once opened, in the
// visited colour for as long as the link lives. It is in the Tab chain, framed while it has
// the focus, and a link with a press action to assistive tools. Clicking it takes the focus and
// opens the target (on release, or on press with kDownClick); Space or Enter opens it while it
// has the focus. When the target cannot be opened, a warning box "Can't open link: ..." with the reason
// is shown (caption: the application's name) and nothing else happens.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

namespace kestrune {

class CDialog;

class CHyperLink : public QObject {
public:
    enum Style : unsigned {
        kUnderline = 0x1,    // underlined text
        kUseHover = 0x2,     // (kept for the flag numbering; no hover colour)
        kAdjustToFit = 0x4,  // the control shrinks to its text (or picture)
        kDownClick = 0x8,    // opens on button press instead of release
    };
    static constexpr unsigned kDefaultStyle = kUnderline | kAdjustToFit;

    CHyperLink();
    ~CHyperLink() override;

    // Binds the static control `id` of a built dialog; false when there is none. Binding again
    // to the same control does nothing.
    bool Attach(CDialog& dialog, int id);
    bool Attach(QLabel* label);
    QLabel* Label() const { return m_label; }

    void SetURL(const QString& target);
    QString URL() const { return m_target; }

    // Removes then adds style flags; apply = redraw, re-make the font, resize now.
    void ModifyLinkStyle(unsigned remove, unsigned add, bool apply = true);
    unsigned LinkStyle() const { return m_style; }

    // The label draws its text with this font (underlined when kUnderline is set).
    void SetFont(const QFont& font);
    QFont Font() const;

    // The colours under a light palette; under a dark one the palette's link colours, kept
    // readable on the window colour (LinkColours.h), follow the palette when it changes.
    QColor LinkColour() const { return m_linkColour; }
    QColor VisitedColour() const { return m_visitedColour; }
    QColor TextColour() const;  // the colour the label draws with now

    bool Visited() const { return m_visited; }
    void SetVisited(bool visited);

    // Opens the target now. True when the shell opened it (then the link is visited); false
    // after the warning box.
    bool Open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();
    void ApplyColour();

    QPointer<QLabel> m_label;
    QPointer<QWidget> m_focusMark;  // the frame drawn while the label has the focus
    const QObject* m_watched = nullptr;  // the label the filter is installed on
    QString m_target;
    unsigned m_style = kDefaultStyle;
    QFont m_font;
    bool m_hasFont = false;
    QColor m_linkColour{0, 0, 238};
    QColor m_visitedColour{85, 26, 139};
    bool m_visited = false;
    bool m_pressed = false;
    QRect m_originalGeometry;
};

}  // namespace kestrune
