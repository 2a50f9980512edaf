#pragma once
// The editor's command line: kestrune [FILE]. --help and --version print and end the program;
// a wrong option or more than one file prints why and ends it with status 1.
#include <QString>

class QCoreApplication;

namespace kestrune {

// True when the command line only asks for --help or --version: then no window system is
// needed, and a plain QCoreApplication reads it.
bool OnlyAsksToPrint(int argc, char** argv);

// Reads the arguments of `app` (after Qt took its own). Returns the file to load at start as a
// full path, made so against the folder the program started in, or empty for none.
QString ReadCommandLine(const QCoreApplication& app);

}  // namespace kestrune
