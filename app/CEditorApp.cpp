#include "app/CEditorApp.h"

#include "app/CEditorDlg.h"

namespace kestrune {

bool CEditorApp::InitInstance() {
    // Controls draw themselves in the desktop's style; there is no 3D switch to ask for.
    {
        CEditorDlg dialog;
        m_mainWindow = &dialog;
        dialog.DoModal();  // its result is not used
        m_mainWindow = nullptr;
    }
    return false;
}

}  // namespace kestrune
