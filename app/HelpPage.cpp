/*
 * Gathers the folders where the help page may lie and turns them into one path: the first
 * candidate that is an existing file wins.
 */
#include "app/HelpPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "resources/LinkTargets.h"

namespace kestrune {

HelpPlaces ThisRunsHelpPlaces() {
    return {QDir::currentPath(), QCoreApplication::applicationDirPath(),
            QString::fromUtf8(KESTRUNE_HELP_BUILD_FOLDER)};
}

QString FindHelpPage(const HelpPlaces& places) {
    // An empty folder gives an empty path, which the loop skips; joined as it stands, it would
    // name a page in the file system's root.
    const auto pageIn = [](const QString& folder) {
        return folder.isEmpty() ? QString() : QDir::cleanPath(folder + QLatin1Char('/') + QString::fromLatin1(kHelpFileName));
    };
    const QString inCurrentFolder = pageIn(places.currentFolder);
    const QString installed =
        pageIn(places.programFolder + QLatin1Char('/') + QString::fromUtf8(KESTRUNE_HELP_FROM_PROGRAM));
    for (const QString& page : {inCurrentFolder, installed, pageIn(places.buildFolder)})
        if (!page.isEmpty() && QFileInfo(page).isFile()) return page;
    return inCurrentFolder;
}

}  // namespace kestrune
