/*
 * Turns dialog notifications into short strings that a test can compare in order. CRecordingDlg is
 * built from SmallTemplate and the static menu, and its constructor routes the chosen ids to
 * handlers that append to events. A test sends input with the Send helpers, which deliver straight
 * to the widget before they return, then drains the list with TakeEvents. onLost and exchange are
 * optional hooks that let a test act inside a focus loss or a data exchange.
 */
#pragma once
// A small dialog that records every notification, and helpers that send real input events.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QStringList>

#include "platform/ui/CDialog.h"
#include "platform/ui/DataExchange.h"
#include "tests/support/DialogProbes.h"

namespace kestrune::test {

inline DialogTemplate SmallTemplate() {
    using K = ControlKind;
    DialogTemplate t;
    t.id = 900;
    t.caption = "Small";
    t.width = 200;
    t.height = 120;
    t.menuId = 901;
    t.controls = {
        {.id = 100, .kind = K::Edit, .x = 10, .y = 10, .w = 50, .h = 12, .styles = kDigitsOnly},
        {.id = 101, .kind = K::Edit, .x = 10, .y = 26, .w = 50, .h = 12},
        {.id = 102, .kind = K::Edit, .x = 10, .y = 42, .w = 50, .h = 12, .textLimit = 5},
        {.id = 200, .kind = K::PushButton, .text = "&Go", .x = 100, .y = 10, .w = 40, .h = 14},
        {.id = 300, .kind = K::CheckBox, .text = "Check", .x = 100, .y = 30, .w = 60, .h = 10},
        {.id = 400, .kind = K::DropDownList, .x = 100, .y = 44, .w = 60, .h = 60,
         .items = {"a", "b", "c"}},
        {.id = 500, .kind = K::ListBox, .x = 10, .y = 60, .w = 60, .h = 40, .styles = kNotify,
         .items = {"x", "y", "z"}},
        {.id = 600, .kind = K::StaticText, .text = "A link", .x = 100, .y = 70, .w = 60, .h = 8},
        {.id = 700, .kind = K::Edit, .x = 100, .y = 82, .w = 90, .h = 16,
         .styles = kMultiline | kReadOnly | kHorizontalScroll},
        {.id = 800, .kind = K::GroupBox, .text = "Frame", .x = 5, .y = 5, .w = 190, .h = 110},
        {.id = 1, .kind = K::DefPushButton, .text = "&OK", .x = 150, .y = 100, .w = 40, .h = 14,
         .styles = kHidden},
    };
    return t;
}

inline MenuTemplate SmallMenu() {
    MenuTemplate m;
    m.id = 901;
    // Go has the id of push button 200, so both share one command route. Later is greyed by
    // itself, Thing only through its popup; both ids are routed, so a command from either would
    // show up in events.
    m.popups = {{.text = "&File", .items = {{.id = 200, .text = "&Go"},
                                            {.separator = true},
                                            {.id = 210, .text = "&Later", .greyed = true}}},
                {.text = "&Edit", .items = {{.id = 220, .text = "&Thing"}}, .greyed = true}};
    return m;
}

// Records "command 200", "lost 100", "gained 101", "selection 400" (with the index selected
// when the handler runs: "selection 400 at 2"), "clicked 300".
class CRecordingDlg : public CDialog {
public:
    // menu is static, so its address can go to the base constructor before this object's own
    // members exist; events and the hooks are built after the base, and the handlers touch them
    // only when they run.
    CRecordingDlg() : CDialog(SmallTemplate(), &menu) {
        for (int id : {1, 200, 210, 220})
            Route(Notification::Command, id, [this](int i) { Record("command", i); });
        Route(Notification::Clicked, 300, [this](int i) {
            // The state is read when the handler runs, so the entry is "clicked-on 300" or
            // "clicked-off 300".
            Record(Check(300) ? "clicked-on" : "clicked-off", i);
        });
        Route(Notification::SelectionChanged, {400, 500}, [this](int i) {
            Record("selection", i);
            // Extends the entry Record has just added, so it must follow that call directly.
            events.back() += QStringLiteral(" at %1").arg(SelectedIndex(i));
        });
        for (int id : {100, 101, 102, 200, 300, 400, 500, 600}) {
            Route(Notification::FocusLost, id, [this](int i) {
                // Recorded before the hook runs, so whatever onLost sets off is listed after the
                // loss itself.
                Record("lost", i);
                if (onLost)
                    onLost(i);
            });
            Route(Notification::FocusGained, id, [this](int i) { Record("gained", i); });
        }
    }
    void Record(const char* what, int id) { events << QStringLiteral("%1 %2").arg(what).arg(id); }
    QStringList TakeEvents() { return std::exchange(events, {}); }
    void DoDataExchange(DataExchange& dx) override {
        if (exchange)
            exchange(dx);
    }

    static inline const MenuTemplate menu = SmallMenu();
    QStringList events;
    std::function<void(int)> onLost;
    std::function<void(DataExchange&)> exchange;
};

inline void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// A key to whatever has the focus.
inline void SendKeyToFocus(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Some widget must have the focus: focusWidget() is null otherwise.
    SendKey(QApplication::focusWidget(), key, modifiers);
}

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at = {2, 2}) {
    // Qt's buttons value is the state after the event, so a release reports none held, although
    // the button that caused it is still the left one.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace kestrune::test

// Readable QStrings in GoogleTest messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
