/*
 * Reads the program's arguments in two ways: a raw scan of argv that needs no application object,
 * and a full parse by QCommandLineParser once one exists. The parse yields at most one file path,
 * and may end the process instead of returning.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "charfile/CharacterLayout.h"
#include "resources/Version.h"

namespace kestrune {

namespace {

constexpr std::string_view kPrintingOptions[] = {"-h", "--help", "--help-all", "-v", "--version"};

}  // namespace

bool OnlyAsksToPrint(int argc, char** argv) {
    // Starts at 1 to skip the program's name. Only a whole argument matches, so "-hv" does not
    // count.
    for (int i = 1; i < argc; ++i)
        for (std::string_view option : kPrintingOptions)
            if (option == argv[i]) return true;
    return false;
}

QString ReadCommandLine(const QCoreApplication& app) {
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Kestrune edits the character files (.d2s, file version %1) of Diablo II 1.00-1.06.\n"
                       "With FILE, the window opens and loads it as \"Load a save game\" does with a chosen\n"
                       "file: the same checks and messages, without looking up the save folder.")
            .arg(layout::kSupportedVersion));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("a character file to load at start"),
                                 QStringLiteral("[FILE]"));
    // Ends the program for help, version or an unknown option, so the version and options must be
    // set before this call.
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "%s: one file at most, not %lld\n", qPrintable(QCoreApplication::applicationName()),
                     static_cast<long long>(files.size()));
        std::exit(EXIT_FAILURE);
    }
    // The path is made absolute without checking that the file exists.
    return files.isEmpty() ? QString() : QFileInfo(files.front()).absoluteFilePath();
}

}  // namespace kestrune
