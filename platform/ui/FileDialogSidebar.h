#pragma once
// Named places in the sidebar of the toolkit's file dialog. The sidebar names an entry after
// its folder ("Diablo II" for every save folder alike); ours carry the name a player tells
// them by ("Lutris: diablo-ii"), for the eye and for a screen reader, with the folder's
// path as the tooltip.
#include <QList>
#include <QString>

class QFileDialog;
class QModelIndex;

namespace kestrune {

struct SidebarPlace {
    QString name;    // "Lutris: diablo-ii"
    QString folder;  // the folder it opens
};

// Adds `places` after the sidebar's own entries (the dialog is then the toolkit's own, not
// the desktop's). When the dialog finishes, the sidebar gets its own entries back, so that
// the toolkit does not keep ours among the user's for every later file dialog.
void AddSidebarPlaces(QFileDialog& dialog, const QList<SidebarPlace>& places);

// The text a sidebar entry shows: its place's name, or the folder's name for the others.
QString SidebarText(const QModelIndex& entry);

}  // namespace kestrune
