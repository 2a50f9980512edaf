#include "platform/ui/ComboSizing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QVariant>

namespace kestrune {
namespace {

constexpr char kDroppedHeightProperty[] = "kestruneDroppedHeight";
constexpr int kEdge = 2;  // the classic 3D window edge, pixels

// The application's style, with the list of a drop-down below its field.
class ListBelowFieldStyle : public QProxyStyle {
public:
    // Over a new instance of the style the application draws with (by its name: a built-in
    // style is made without looking through the style plugins).
    ListBelowFieldStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

void DropDownList::showPopup() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new ListBelowFieldStyle;
        style->setParent(qApp);  // goes with the application, after every window
    }
    if (QComboBox::style() != style) setStyle(style);
    // The list takes the focus while it is open: it carries the drop-down's name then.
    view()->setAccessibleName(accessibleName());
    QComboBox::showPopup();
}

int SizeComboDropDown(QComboBox* combo, int lines) {
    if (!combo)
        return 0;
    if (lines < 1)
        lines = 1;
    combo->setMaxVisibleItems(lines);
    const int itemHeight = QFontMetrics(combo->font()).height();
    const int height = combo->height() + lines * itemHeight + 4 * kEdge;
    combo->setProperty(kDroppedHeightProperty, height);
    return height;
}

int DroppedHeight(const QComboBox* combo) {
    return combo ? combo->property(kDroppedHeightProperty).toInt() : 0;
}

}  // namespace kestrune
