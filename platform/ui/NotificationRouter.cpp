#include "platform/ui/NotificationRouter.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

namespace kestrune {

void NotificationRouter::Route(Notification notification, int id, Handler handler) {
    m_routes[{notification, id}] = std::move(handler);
}

void NotificationRouter::Route(Notification notification, int id, PlainHandler handler) {
    Route(notification, id, Handler([handler = std::move(handler)](int) { handler(); }));
}

void NotificationRouter::Route(Notification notification, std::initializer_list<int> ids, Handler handler) {
    Route(notification, std::span<const int>(ids.begin(), ids.size()), std::move(handler));
}

void NotificationRouter::Route(Notification notification, std::span<const int> ids, Handler handler) {
    for (const int id : ids)
        Route(notification, id, handler);
}

bool NotificationRouter::RunRoute(Notification notification, int id) {
    auto route = m_routes.find({notification, id});
    if (route == m_routes.end() && notification == Notification::Clicked)
        route = m_routes.find({Notification::Command, id});  // a check box click is a command
    if (route == m_routes.end())
        return false;
    const Handler handler = route->second;  // the table may change while it runs
    handler(id);
    return true;
}

namespace {

// Focus that leaves or re-enters the whole window, or goes to a popup or the menu bar, is not
// a move between the dialog's controls.
bool LeavesWindow(int reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

}  // namespace

bool ControlEventFilter::eventFilter(QObject* watched, QEvent* event) {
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
        FocusIn(widget);
    } else if (widget && event->type() == QEvent::FocusOut) {
        // The control first handles losing the focus itself (an edit drops its selection), and
        // only then is the loss reported: a check that refuses the value and selects the text
        // again keeps it selected, so that what the user types next replaces it.
        const int reason = static_cast<QFocusEvent*>(event)->reason();
        const QPointer<QWidget> alive = widget;
        watched->event(event);
        if (alive)
            FocusOut(widget, reason);
        return true;
    }
    return false;
}

void ControlEventFilter::FocusOut(QWidget* widget, int reason) {
    if (LeavesWindow(reason))
        return;  // the control keeps the focus for when the window is active again
    if (m_focusControl == widget)
        m_focusControl = nullptr;
    // Also a control that never reported the gain: a handler took the focus from it on its way.
    m_report(Notification::FocusLost, widget);
}

void ControlEventFilter::FocusIn(QWidget* widget) {
    if (m_focusControl == widget)
        return;  // back where it was, or told twice
    if (QWidget* previous = m_focusControl) {
        // It moved while the window was inactive: no loss has been reported yet.
        m_focusControl = nullptr;
        m_report(Notification::FocusLost, previous);
        if (QApplication::focusWidget() != widget)
            return;  // that handler moved it on
    }
    m_focusControl = widget;
    m_report(Notification::FocusGained, widget);
}

}  // namespace kestrune
