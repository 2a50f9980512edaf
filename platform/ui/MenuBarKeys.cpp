#include "platform/ui/MenuBarKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace kestrune {

namespace {

// The application's style, with the title the keyboard has selected drawn highlighted.
class MenuBarStyle : public QProxyStyle {
public:
    // Over a new instance of the style the application draws with (by its name).
    MenuBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // The bar has the focus only while the keyboard moves over its titles.
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && !(item->state & State_Sunken) &&
            widget && widget->hasFocus()) {
            QStyleOptionMenuItem highlighted(*item);
            highlighted.state |= State_Sunken;
            QProxyStyle::drawControl(element, &highlighted, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

void SetUpMenuBarKeys(QMenuBar& bar, QWidget& window) {
    static QPointer<QStyle> style;
    if (!style) {
        style = new MenuBarStyle;
        style->setParent(qApp);  // goes with the application, after every window
    }
    bar.setStyle(style);

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(f10, &QShortcut::activated, &bar, [bar = &bar] {
        for (QAction* title : bar->actions())
            if (title->isEnabled() && title->isVisible()) {
                bar->setActiveAction(title);  // opens its popup
                return;
            }
    });
}

}  // namespace kestrune
