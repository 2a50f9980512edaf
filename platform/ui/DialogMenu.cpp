/*
 * Finds menu items by walking the popups in order and comparing the command ID kept in each
 * action's data. Only the popups' direct entries are searched, not those inside a submenu.
 */
#include "platform/ui/DialogMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kestrune {

QAction* DialogMenu::MenuAction(int commandId) const {
    // An action without data reads as 0, so separators are skipped lest a search for 0 return one.
    for (QMenu* menu : m_popups)
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->data().toInt() == commandId)
                return action;
    return nullptr;
}

QMenu* DialogMenu::SubMenu(int itemId) const {
    const QAction* action = MenuAction(itemId);
    return action ? action->menu() : nullptr;
}

void DialogMenu::EnableMenuItem(int commandId, bool enable) {
    if (QAction* action = MenuAction(commandId))
        action->setEnabled(enable);
}

void DialogMenu::EnableMenuPopup(int position, bool enable) {
    // The popup's own action is its entry in the bar; the items' enabled flags stay as set.
    if (position >= 0 && position < int(m_popups.size()))
        m_popups[position]->menuAction()->setEnabled(enable);
}

void DialogMenu::DrawMenuBar() {
    if (m_menuBar)
        m_menuBar->update();
}

}  // namespace kestrune
