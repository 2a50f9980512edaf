/*
 * Holds the menu entries in one ordered list that callers edit by position and query by position
 * or by command. Command lookups search the list as it stands, so they stay right after deletions,
 * whereas a position remembered from before a deletion may not.
 */
#include "platform/ui/SystemMenu.h"

namespace kestrune {

SystemMenu::SystemMenu()
    : m_entries{{SystemCommand::Restore, QStringLiteral("&Restore")},
                {SystemCommand::Move, QStringLiteral("&Move")},
                {SystemCommand::Size, QStringLiteral("&Size")},
                {SystemCommand::Minimize, QStringLiteral("Mi&nimize")},
                {SystemCommand::Maximize, QStringLiteral("Ma&ximize")},
                {SystemCommand::None, QString(), false, true},
                {SystemCommand::Close, QStringLiteral("&Close\tAlt+F4")}} {}

bool SystemMenu::DeleteAt(int position) {
    if (position < 0 || position >= Count())
        return false;
    // Later entries move up by one: once the separator at 5 is gone, Close sits at 5 instead of 6.
    // Delete several entries from the highest position down.
    m_entries.erase(m_entries.begin() + position);
    return true;
}

bool SystemMenu::SetGreyedAt(int position, bool greyed) {
    if (position < 0 || position >= Count())
        return false;
    m_entries[position].greyed = greyed;
    return true;
}

bool SystemMenu::IsGreyedAt(int position) const {
    return position >= 0 && position < Count() && m_entries[position].greyed;
}

SystemCommand SystemMenu::CommandAt(int position) const {
    return position >= 0 && position < Count() ? m_entries[position].command : SystemCommand::None;
}

int SystemMenu::PositionOf(SystemCommand command) const {
    // The separator carries None too, so without this test a search for None would find it at
    // position 5 of the standard menu.
    if (command == SystemCommand::None)
        return -1;
    for (int i = 0; i < Count(); ++i)
        if (m_entries[i].command == command)
            return i;
    return -1;
}

bool SystemMenu::IsAvailable(SystemCommand command) const {
    const int position = PositionOf(command);
    // The position test must come first, since an absent command gives -1, which is no valid
    // index.
    return position >= 0 && !m_entries[position].greyed;
}

}  // namespace kestrune
