#pragma once
// Modal message boxes behind an interface, so tests can answer them and see what was shown.
#include <QString>
#include <QStringList>

#include "messages/Notice.h"  // MessageIcon, the one icon enum

class QWidget;

namespace kestrune {

// YesNo: Yes is the default button (Enter), Escape and the close box answer No.
// YesNoDefaultNo: the same buttons with No the default too, for questions whose Yes replaces or
// drops data. SaveDiscardCancel: the desktop's question before edits are dropped; Save is the
// default button, Escape and the close box answer Cancel.
enum class MessageButtons { Ok, YesNo, YesNoDefaultNo, SaveDiscardCancel };
enum class MessageResult { Ok, Yes, No, Save, Discard, Cancel };

// A question whose answers the standard buttons cannot name: one button for each text of
// `answers` (with its & mark), in that order. Escape and the close box give `escapeAnswer`.
struct Choice {
    QString text, caption;
    MessageIcon icon = MessageIcon::None;
    QStringList answers;
    int defaultAnswer = 0;
    int escapeAnswer = 0;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal box over `parent` (the active window when null) and returns the answer.
    MessageResult Show(const QString& text, const QString& caption, MessageIcon icon, MessageButtons buttons,
                       QWidget* parent = nullptr) {
        return ShowWithDetails(text, caption, QString(), icon, buttons, parent);
    }
    // The same box with `details` (none when empty) behind its "Show Details..." button, closed
    // at first.
    virtual MessageResult ShowWithDetails(const QString& text, const QString& caption, const QString& details,
                                          MessageIcon icon, MessageButtons buttons, QWidget* parent = nullptr) = 0;
    // Shows `choice` and returns the index of the answer given.
    virtual int Choose(const Choice& choice, QWidget* parent = nullptr) = 0;
};

// The real boxes: QMessageBox with the caption as window title.
class QtMessageBoxes : public MessageBoxes {
public:
    MessageResult ShowWithDetails(const QString& text, const QString& caption, const QString& details,
                                  MessageIcon icon, MessageButtons buttons, QWidget* parent = nullptr) override;
    int Choose(const Choice& choice, QWidget* parent = nullptr) override;
};

// Shows a box through the current services (Services.h).
MessageResult ShowMessage(const QString& text, const QString& caption,
                          MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok, QWidget* parent = nullptr);

// Asks `choice` through the current services.
int ShowChoice(const Choice& choice, QWidget* parent = nullptr);

// The caption of the value exchange's messages and of link warnings: the application's name
// (QCoreApplication::applicationName(), which the program sets to "kestrune").
QString ApplicationCaption();

}  // namespace kestrune
