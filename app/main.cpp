// kestrune: the character editor's window.
#include <QApplication>
#include <QByteArray>
#include <vector>

#include "app/CEditorApp.h"
#include "app/CommandLine.h"
#include "app/WindowSystem.h"
#include "platform/ui/ResourceImages.h"

namespace {

kestrune::CEditorApp theApp;

}  // namespace

int main(int argc, char** argv) {
    const QString name = kestrune::CEditorApp::ProgramName(argc > 0 ? argv[0] : nullptr);
    if (kestrune::OnlyAsksToPrint(argc, argv)) {
        // --help and --version print without a window system, under the program's plain name.
        QByteArray plainName = name.toLocal8Bit();
        std::vector<char*> arguments(argv, argv + argc);
        arguments[0] = plainName.data();
        QCoreApplication printer(argc, arguments.data());
        QCoreApplication::setApplicationName(name);
        kestrune::ReadCommandLine(printer);  // prints and ends the program
        return 0;
    }
    const auto application = kestrune::OpenWindowSystem(argc, argv, name);
    QCoreApplication::setApplicationName(name);
    theApp.OpenAtStart(kestrune::ReadCommandLine(*application));
    QApplication::setWindowIcon(kestrune::ApplicationIcon());
    theApp.InitInstance();
    return 0;
}
