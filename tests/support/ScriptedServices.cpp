/*
 * Stands in for message boxes, the file dialog and the shell so that code under test runs without
 * a user. Each call first records what it was asked, then takes the front of its own queue, or
 * falls back to a default when that queue is empty. Standard boxes and choices draw on separate
 * queues, so an answer queued for one kind never reaches the other.
 */
#include "tests/support/ScriptedServices.h"

#include <QFileInfo>

namespace kestrune {

MessageResult ScriptedMessageBoxes::ShowWithDetails(const QString& text, const QString& caption,
                                                    const QString& details, MessageIcon icon,
                                                    MessageButtons buttons, QWidget*) {
    // The callback gets this local copy because a box opened from inside it would grow the
    // recorded list and could move its elements.
    const ShownMessage message{text, caption, icon, buttons, details};
    shown.push_back(message);
    if (onShow)
        onShow(message);
    // Escape's answer when none is queued, and in place of one the box has no button for.
    const bool yesNo = buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoDefaultNo;
    const MessageResult escape = yesNo                                          ? MessageResult::No
                                 : buttons == MessageButtons::SaveDiscardCancel ? MessageResult::Cancel
                                                                                : MessageResult::Ok;
    MessageResult answer = escape;
    // Read after the callback, so an answer queued from onShow still serves this box.
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    const auto offered = [&](MessageResult result) {
        switch (buttons) {
        case MessageButtons::Ok: return result == MessageResult::Ok;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoDefaultNo: return result == MessageResult::Yes || result == MessageResult::No;
        case MessageButtons::SaveDiscardCancel:
            return result == MessageResult::Save || result == MessageResult::Discard || result == MessageResult::Cancel;
        }
        return false;
    };
    // An answer that is not offered is used up all the same: Save queued for a Yes/No box gives
    // No.
    return offered(answer) ? answer : escape;
}

int ScriptedMessageBoxes::Choose(const Choice& choice, QWidget*) {
    ShownMessage message{choice.text, choice.caption, choice.icon, MessageButtons::Ok, QString(), choice.answers};
    shown.push_back(message);
    if (onShow)
        onShow(message);
    int answer = choice.escapeAnswer;
    if (!m_choices.empty()) {
        answer = m_choices.front();
        m_choices.pop_front();
    }
    // With three answers, 0 to 2 pass; 3 or -1 gives the Escape answer.
    return answer >= 0 && answer < choice.answers.size() ? answer : choice.escapeAnswer;
}

std::optional<OpenFileResult> ScriptedFileDialogs::OpenFile(const OpenFileRequest& request,
                                                            QWidget*) {
    requests.push_back(request);
    if (m_answers.empty())
        return std::nullopt;
    const std::optional<QString> answer = m_answers.front();
    m_answers.pop_front();
    if (!answer)
        return std::nullopt;
    OpenFileResult result = MakeOpenFileResult(*answer, request.defaultExtension);
    ChangeToFolderOf(result.path);
    return result;
}

ShellOutcome ScriptedShell::Open(const QString& target) {
    opened.push_back(target);
    if (m_outcomes.empty())
        return {true, {}};
    const ShellOutcome outcome = m_outcomes.front();
    m_outcomes.pop_front();
    return outcome;
}

// The doubles are declared before m_previous, so they are already built when their addresses are
// handed over.
ScopedTestServices::ScopedTestServices()
    : m_previous(InstallServices({&messages, &files, &shell})) {}

// Runs before the members are destroyed, so the doubles outlive their installation; nested scopes
// must end in reverse order.
ScopedTestServices::~ScopedTestServices() { InstallServices(m_previous); }

}  // namespace kestrune
