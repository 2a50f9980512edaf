#pragma once
// Opening the window system. Without a display to open the window on, the toolkit ends the
// program with an abort; here it ends with one line saying why and status 1 instead.
#include <QApplication>
#include <QString>
#include <memory>

namespace kestrune {

// The application object over the window system. When none can be opened, prints
// one line saying why and ends the program with status 1. `argc` must outlive the result.
std::unique_ptr<QApplication> OpenWindowSystem(int& argc, char** argv, const QString& programName);

}  // namespace kestrune
