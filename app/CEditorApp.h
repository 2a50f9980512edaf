#pragma once
// CEditorApp: the application object. It runs the main window as a modal dialog; there is
// no other message loop.
#include <QString>

namespace kestrune {

class CEditorDlg;

class CEditorApp {
public:
    virtual ~CEditorApp() = default;

    // Runs the main window until it ends. Returns false: the application then ends without
    // a message loop of its own.
    virtual bool InitInstance();

    // A character file (full path) that the window loads as soon as it is open, as the Load
    // button does with the file chosen in its dialog.
    void OpenAtStart(const QString& path) { m_startFile = path; }

    // The main window while it runs (null otherwise).
    CEditorDlg* MainWindow() const { return m_mainWindow; }

    // The application's name: the base name of the running program ("kestrune"), the caption
    // of the value exchange's messages.
    static QString ProgramName(const char* argv0);

private:
    CEditorDlg* m_mainWindow = nullptr;
    QString m_startFile;
};

}  // namespace kestrune
