#pragma once
// The menu bar of a built dialog, reached as the classic menu is: items by their command ID,
// popups by their position. No-ops (null, false) without a menu or once the window is gone.
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace kestrune {

class DialogMenu {
public:
    QAction* MenuAction(int commandId) const;  // first item with that command, any popup
    QMenu* SubMenu(int itemId) const;  // the popup under a submenu item; null for another item
    void EnableMenuItem(int commandId, bool enable);  // by command: enable or grey
    void EnableMenuPopup(int position, bool enable);  // the whole popup at that position
    void DrawMenuBar();  // redraws the menu bar

protected:
    void SetMenu(QMenuBar* bar, std::vector<QMenu*> popups) {
        m_menuBar = bar;
        m_popups = std::move(popups);
    }

private:
    QMenuBar* m_menuBar = nullptr;
    std::vector<QMenu*> m_popups;
};

}  // namespace kestrune
