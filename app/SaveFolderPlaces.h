#pragma once
// The save folders of the Wine prefixes found, as the places the file dialogs' sidebar offers.
#include <QList>
#include <vector>

#include "platform/ui/FileDialogSidebar.h"
#include "saving/WinePrefixes.h"

namespace kestrune {

// The prefixes with a save folder, in the order found; those without one are passed over.
inline QList<SidebarPlace> SaveFolderPlaces(const std::vector<FoundPrefix>& found) {
    QList<SidebarPlace> places;
    for (const FoundPrefix& prefix : found)
        if (!prefix.saveFolder.empty())
            places.push_back({QString::fromStdString(prefix.name), QString::fromStdString(prefix.saveFolder)});
    return places;
}

}  // namespace kestrune
