#include "app/CEditorApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QObject>
#include <QTimer>

#include "app/CEditorDlg.h"
#include "platform/ui/Fonts.h"
#include "resources/Template106.h"

namespace kestrune {

bool CEditorApp::InitInstance() {
    // Controls draw themselves in the desktop's style; there is no 3D switch to ask for.
    // The dialogs' font is the application's too, as the classic system font was: a widget
    // measures with the application's font before it takes its dialog's, so the window then
    // loads one face instead of two before its first paint.
    const DialogTemplate& main = Template106();
    QApplication::setFont(MakeFont(QString::fromStdString(main.fontFace), main.fontPointSize));
    {
        CEditorDlg dialog;
        m_mainWindow = &dialog;
        // Runs once the window is open and its loop is running; not at all if it never opens.
        QObject whileOpen;
        if (!m_startFile.isEmpty())
            QTimer::singleShot(0, &whileOpen, [&dialog, file = m_startFile] { dialog.LoadChosenFile(file); });
        dialog.DoModal();  // its result is not used
        m_mainWindow = nullptr;
    }
    return false;
}

QString CEditorApp::ProgramName(const char* argv0) {
    const QString name = argv0 ? QFileInfo(QString::fromLocal8Bit(argv0)).fileName() : QString();
    return name.isEmpty() ? QStringLiteral("kestrune") : name;
}

}  // namespace kestrune
