#pragma once
// How a dialog hears from its controls: handlers routed by notification and control ID, and
// the filter that turns the controls' focus events into FocusGained / FocusLost.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <utility>


namespace kestrune {

enum class Notification { Command, Clicked, SelectionChanged, FocusGained, FocusLost };

class NotificationRouter {
public:
    using Handler = std::function<void(int id)>;
    using PlainHandler = std::function<void()>;

    void Route(Notification notification, int id, Handler handler);
    void Route(Notification notification, int id, PlainHandler handler);
    void Route(Notification notification, std::initializer_list<int> ids, Handler handler);
    void Route(Notification notification, std::span<const int> ids, Handler handler);

protected:
    // Runs the handler routed for the notification (a check box click without one runs a
    // Command route of its ID); false when there is none.
    bool RunRoute(Notification notification, int id);

private:
    std::map<std::pair<Notification, int>, Handler> m_routes;
};

// Installed on every control of a dialog. Focus that moves between the controls is reported
// (a loss after the control handled it itself: an edit drops its selection first); focus that
// leaves or re-enters the whole window, or goes to a popup or the menu bar, is not, and a
// control that gets the focus back is not told twice. A wheel turned over a drop-down list
// without the focus is kept from it.
class ControlEventFilter : public QObject {
public:
    using Report = std::function<void(Notification, QWidget*)>;
    explicit ControlEventFilter(Report report) : m_report(std::move(report)) {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Forget() { m_focusControl = nullptr; }  // the controls are going

private:
    void FocusIn(QWidget* widget);
    void FocusOut(QWidget* widget, int reason);

    Report m_report;
    QPointer<QWidget> m_focusControl;  // reported as having the focus (kept while inactive)
};

}  // namespace kestrune
