#pragma once
// For as long as it lives, focus moves inside the main window are the window's own doing and
// run no field check.
#include "app/CEditorDlg.h"

namespace kestrune {

class QuietFocus {
public:
    explicit QuietFocus(CEditorDlg& dialog) : m_dialog(dialog) { ++m_dialog.m_quietFocus; }
    ~QuietFocus() { --m_dialog.m_quietFocus; }
    QuietFocus(const QuietFocus&) = delete;
    QuietFocus& operator=(const QuietFocus&) = delete;

private:
    CEditorDlg& m_dialog;
};

}  // namespace kestrune
