#pragma once
// The window's system menu as a model. The window manager draws its own menu, so the entries
// and their greyed state are kept here, worked on by position as the classic menu is, and
// tested here.
#include <QString>
#include <vector>

namespace kestrune {

enum class SystemCommand { None, Restore, Move, Size, Minimize, Maximize, Close };

class SystemMenu {
public:
    struct Entry {
        SystemCommand command = SystemCommand::None;  // None for the separator
        QString text;
        bool greyed = false;
        bool separator = false;
    };

    // The standard menu: 0 Restore, 1 Move, 2 Size, 3 Minimize, 4 Maximize, 5 separator, 6 Close.
    SystemMenu();

    int Count() const { return int(m_entries.size()); }
    const std::vector<Entry>& Entries() const { return m_entries; }

    // By position; false when there is no such position (nothing changes).
    bool DeleteAt(int position);
    bool SetGreyedAt(int position, bool greyed);
    bool IsGreyedAt(int position) const;      // false out of range
    SystemCommand CommandAt(int position) const;  // None for a separator or out of range

    int PositionOf(SystemCommand command) const;  // -1 when absent
    bool IsAvailable(SystemCommand command) const;  // present and not greyed

private:
    std::vector<Entry> m_entries;
};

}  // namespace kestrune
