/*
 * Turns the questions and reports of a save into boxes over one dialog window and their results
 * into plain answers. Simple questions and reports go through the window's own MessageBox, those
 * with details through the message box service, and the changed-on-disk question through
 * ShowChoice with buttons of its own. Strings come in as std::string and become QString only here.
 */
#pragma once
// The saving roads' questions and reports as message boxes over a window.
#include <string>

#include "app/CoreText.h"
#include "messages/Captions.h"
#include "saving/ChangedOnDisk.h"
#include "saving/SaveDialogs.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/Services.h"

namespace kestrune {

// The changed-on-disk question as a box of its own buttons over `window`; the answer given.
inline ChangedFileAnswer AskChangedFile(CDialog& window, const ChangedFileQuestion& question) {
    // The button list starts empty and is filled below; the default and escape answers are passed
    // as the numbers of their enumerators.
    Choice choice{QString::fromStdString(question.text), QtText(captions::kWarning), MessageIcon::Exclamation, {},
                  int(question.defaultAnswer), int(question.escapeAnswer)};
    for (const std::string_view answer : question.answers) choice.answers << QtText(answer);
    // The number that comes back is cast straight to the enum, so the order of question.answers
    // has to agree with the enumerators' values.
    return ChangedFileAnswer(ShowChoice(choice, window.Window()));
}

class WindowSaveDialogs : public SaveDialogs {
public:
    explicit WindowSaveDialogs(CDialog& window) : m_window(window) {}

    // True only for Yes; every other result counts as a refusal.
    bool Ask(const std::string& text, const std::string& caption) override {
        return m_window.MessageBox(QString::fromStdString(text), QString::fromStdString(caption),
                                   MessageIcon::None, MessageButtons::YesNo) == MessageResult::Yes;
    }

    bool Ask(const std::string& text, const std::string& caption, const std::string& details) override {
        return Show(text, caption, details, MessageButtons::YesNo);
    }

    // Differs from the Ask with details only in its button set, which makes No the default, so a
    // hasty Enter does not replace anything.
    bool AskBeforeReplacing(const std::string& text, const std::string& caption, const std::string& details) override {
        return Show(text, caption, details, MessageButtons::YesNoDefaultNo);
    }

    // The notice is not used: the question carries its own text and answers.
    ChangedFileAnswer AskChangedOnDisk(const ChangedFileQuestion& question, const Notice&) override {
        return AskChangedFile(m_window, question);
    }

    void Tell(const std::string& text, const std::string& caption, MessageIcon icon) override {
        m_window.MessageBox(QString::fromStdString(text), QString::fromStdString(caption), icon,
                            MessageButtons::Ok);
    }

private:
    bool Show(const std::string& text, const std::string& caption, const std::string& details, MessageButtons buttons) {
        return CurrentServices().messageBoxes->ShowWithDetails(QString::fromStdString(text),
                                                              QString::fromStdString(caption),
                                                              QString::fromStdString(details), MessageIcon::None,
                                                              buttons, m_window.Window()) == MessageResult::Yes;
    }

    // Held by reference and not owned, so the window must outlive this object.
    CDialog& m_window;
};

}  // namespace kestrune
