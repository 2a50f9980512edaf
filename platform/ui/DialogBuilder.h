#pragma once
// The template builder: makes a dialog's window from its DialogTemplate (and MenuTemplate),
// every control placed in dialog units of the template's font and named for assistive tools,
// the menu bar filled, and every button, check box, list and menu item wired to report its
// notifications. Internal to the dialog layer (CDialog builds through it).
#include <functional>
#include <vector>

#include "platform/ui/DialogControls.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/NotificationRouter.h"

class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace kestrune {

class CDialog;
class DialogWindow;

// What the built widgets carry: every control its template ID (an int property), the client
// area its object name.
inline constexpr char kControlIdProperty[] = "kestruneControlId";
inline constexpr char kClientName[] = "kestruneClient";

struct BuiltDialog {
    DialogWindow* window = nullptr;
    QWidget* client = nullptr;     // the area the controls stand on
    QMenuBar* menuBar = nullptr;   // none without a menu template
    std::vector<QMenu*> popups;    // in menu order
    std::vector<DialogControl> controls;  // in template order
    double fontScale = 1;          // the ratio its fonts and units grew by (ScreenFit.h)
};

// The window is built at the desktop's font ratio, lowered (never below 1) where its frame would
// not fit the available geometry of its screen (ScreenFit.h).
// `notify` hears what the controls and menu items report (a selection change is reported as
// the signal comes; telling the program's own changes apart is the caller's); `controlFilter`
// is installed on every control.
BuiltDialog BuildDialog(CDialog& owner, QWidget* parent, const DialogTemplate& dialogTemplate,
                        const MenuTemplate* menuTemplate,
                        std::function<void(Notification, int)> notify, QObject* controlFilter);

}  // namespace kestrune
