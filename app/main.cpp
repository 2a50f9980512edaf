// kestrune: the character editor's window.
#include <QApplication>

#include "app/CEditorApp.h"
#include "platform/ui/ResourceImages.h"

namespace {

kestrune::CEditorApp theApp;

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(kestrune::CEditorApp::ProgramName(argc > 0 ? argv[0] : nullptr));
    QApplication::setWindowIcon(kestrune::ApplicationIcon());
    theApp.InitInstance();
    return 0;
}
