#pragma once
// CEditorApp: the application object. It runs the main window as a modal dialog; there is
// no other message loop.
namespace kestrune {

class CEditorDlg;

class CEditorApp {
public:
    // Runs the main window until it ends. Returns false: the application then ends without
    // a message loop of its own.
    virtual bool InitInstance();
    virtual ~CEditorApp() = default;

    // The main window while it runs (null otherwise).
    CEditorDlg* MainWindow() const { return m_mainWindow; }

private:
    CEditorDlg* m_mainWindow = nullptr;
};

}  // namespace kestrune
