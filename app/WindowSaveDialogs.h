/*
 * Turns the yes-or-no questions and the reports of the save and restore code into message boxes
 * over one window. A question counts as agreed only when the answer is Yes.
 */
#pragma once
// The saving roads' questions and reports as message boxes over a window.
#include <string>

#include "saving/SaveDialogs.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/Services.h"

namespace kestrune {

class WindowSaveDialogs : public SaveDialogs {
public:
    explicit WindowSaveDialogs(CDialog& window) : m_window(window) {}

    bool Ask(const std::string& text, const std::string& caption) override {
        return m_window.MessageBox(QString::fromStdString(text), QString::fromStdString(caption),
                                   MessageIcon::None, MessageButtons::YesNo) == MessageResult::Yes;
    }

    // Goes to the message box service directly, so the parent window has to be passed along with
    // the details.
    bool Ask(const std::string& text, const std::string& caption, const std::string& details) override {
        return CurrentServices().messageBoxes->ShowWithDetails(
                   QString::fromStdString(text), QString::fromStdString(caption), QString::fromStdString(details),
                   MessageIcon::None, MessageButtons::YesNo, m_window.Window()) == MessageResult::Yes;
    }

    void Tell(const std::string& text, const std::string& caption, MessageIcon icon) override {
        m_window.MessageBox(QString::fromStdString(text), QString::fromStdString(caption), icon,
                            MessageButtons::Ok);
    }

private:
    // Not owned: the window must outlive this object, as it does where a method of the window
    // makes one as a local.
    CDialog& m_window;
};

}  // namespace kestrune
