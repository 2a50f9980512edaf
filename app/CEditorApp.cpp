#include "app/CEditorApp.h"

#include <QFileInfo>
#include <QObject>
#include <QTimer>

#include "app/CEditorDlg.h"

namespace kestrune {

bool CEditorApp::InitInstance() {
    // Controls draw themselves in the desktop's style; there is no 3D switch to ask for.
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
