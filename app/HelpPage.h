#pragma once
// Where the "Read Help file" link finds the help page, wherever the editor was started: in the
// folder that is current when the window opens, else in the data folder installed beside the
// program (found from the program's own folder, so that an installed tree can be moved), else
// in the build tree the program was built in. When none of them holds the page, the current
// folder's path is taken, so that the link's warning names where it looked first.
#include <QString>

namespace kestrune {

struct HelpPlaces {
    QString currentFolder;
    QString programFolder;  // the folder of the running program
    QString buildFolder;    // the build tree's copy of the page, or empty
};

// The places of this run: the current folder now, the program's folder, the build tree.
HelpPlaces ThisRunsHelpPlaces();

// The full path of the help page among `places`.
QString FindHelpPage(const HelpPlaces& places);

}  // namespace kestrune
