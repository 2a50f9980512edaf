#include "tests/support/ScriptedServices.h"

#include <QFileInfo>

namespace kestrune {

MessageResult ScriptedMessageBoxes::Show(const QString& text, const QString& caption,
                                         MessageIcon icon, MessageButtons buttons, QWidget* parent) {
    return ShowWithDetails(text, caption, QString(), icon, buttons, parent);
}

MessageResult ScriptedMessageBoxes::ShowWithDetails(const QString& text, const QString& caption,
                                                    const QString& details, MessageIcon icon,
                                                    MessageButtons buttons, QWidget*) {
    const ShownMessage message{text, caption, icon, buttons, details};
    shown.push_back(message);
    if (onShow)
        onShow(message);
    MessageResult answer = buttons == MessageButtons::YesNo ? MessageResult::No : MessageResult::Ok;
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    // An OK box can only answer Ok.
    if (buttons == MessageButtons::Ok)
        answer = MessageResult::Ok;
    else if (answer == MessageResult::Ok)
        answer = MessageResult::No;
    return answer;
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

ScopedTestServices::ScopedTestServices()
    : m_previous(InstallServices({&messages, &files, &shell})) {}

ScopedTestServices::~ScopedTestServices() { InstallServices(m_previous); }

}  // namespace kestrune
