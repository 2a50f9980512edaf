// kestrune: the character editor's window.
#include <QApplication>
#include <QFileInfo>

#include "app/CEditorApp.h"
#include "platform/ui/ResourceImages.h"

namespace {

kestrune::CEditorApp theApp;

// The application's name is the base name of the running program (the caption of the value
// exchange's messages).
QString ProgramName(const char* argv0) {
    const QString name = argv0 ? QFileInfo(QString::fromLocal8Bit(argv0)).fileName() : QString();
    return name.isEmpty() ? QStringLiteral("kestrune") : name;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(ProgramName(argc > 0 ? argv[0] : nullptr));
    QApplication::setWindowIcon(kestrune::ApplicationIcon());
    theApp.InitInstance();
    return 0;
}
