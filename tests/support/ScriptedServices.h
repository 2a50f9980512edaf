#pragma once
// Test doubles for the services: answers are queued beforehand, and everything shown or asked
// is recorded. ScopedTestServices installs all three for one test.
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/Services.h"

namespace kestrune {

struct ShownMessage {
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    QString details;  // behind "Show Details...": empty for a box without
    QStringList answers;  // a Choice's answers (empty for the standard buttons)
};

class ScriptedMessageBoxes : public MessageBoxes {
public:
    MessageResult ShowWithDetails(const QString& text, const QString& caption, const QString& details,
                                  MessageIcon icon, MessageButtons buttons, QWidget* parent = nullptr) override;
    int Choose(const Choice& choice, QWidget* parent = nullptr) override;

    void QueueAnswer(MessageResult answer) { m_answers.push_back(answer); }
    // The answer (its index) to the next Choice; with none queued a Choice gets its Escape answer.
    void QueueChoice(int answer) { m_choices.push_back(answer); }
    // Every box in the order shown.
    std::vector<ShownMessage> shown;
    // Called while the box is "on the screen" (before Show returns), e.g. to look at the focus.
    std::function<void(const ShownMessage&)> onShow;

private:
    // With no queued answer an OK box answers Ok, a Yes/No box No and a Save/Discard/Cancel
    // box Cancel (what Escape gives).
    std::deque<MessageResult> m_answers;
    std::deque<int> m_choices;
};

class ScriptedFileDialogs : public FileDialogs {
public:
    std::optional<OpenFileResult> OpenFile(const OpenFileRequest& request,
                                           QWidget* parent = nullptr) override;

    // The next answers: a path (as if chosen, its folder becomes current when it exists) or
    // nothing (cancel). With no queued answer the dialog is cancelled.
    void QueueChoice(const QString& path) { m_answers.push_back(path); }
    void QueueCancel() { m_answers.push_back(std::nullopt); }
    std::vector<OpenFileRequest> requests;

private:
    std::deque<std::optional<QString>> m_answers;
};

class ScriptedShell : public Shell {
public:
    ShellOutcome Open(const QString& target) override;

    // Outcome of the next Open calls; with none queued every open succeeds.
    void QueueFailure(const QString& reason) { m_outcomes.push_back({false, reason}); }
    std::vector<QString> opened;  // every target asked for, successful or not

private:
    std::deque<ShellOutcome> m_outcomes;
};

// Installs the three doubles on construction and puts the previous services back on
// destruction.
class ScopedTestServices {
public:
    ScopedTestServices();
    ~ScopedTestServices();
    ScopedTestServices(const ScopedTestServices&) = delete;
    ScopedTestServices& operator=(const ScopedTestServices&) = delete;

    ScriptedMessageBoxes messages;
    ScriptedFileDialogs files;
    ScriptedShell shell;

private:
    Services m_previous;
};

}  // namespace kestrune
