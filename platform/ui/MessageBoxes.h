#pragma once
// Modal message boxes behind an interface, so tests can answer them and see what was shown.
#include <QString>

#include "messages/Notice.h"  // MessageIcon, the one icon enum

class QWidget;

namespace kestrune {

enum class MessageButtons { Ok, YesNo };
enum class MessageResult { Ok, Yes, No };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal box over `parent` (the active window when null) and returns the answer.
    virtual MessageResult Show(const QString& text, const QString& caption, MessageIcon icon,
                               MessageButtons buttons, QWidget* parent = nullptr) = 0;
    // The same box with `details` behind its "Show Details..." button, closed at first.
    virtual MessageResult ShowWithDetails(const QString& text, const QString& caption, const QString& details,
                                          MessageIcon icon, MessageButtons buttons, QWidget* parent = nullptr) {
        (void)details;
        return Show(text, caption, icon, buttons, parent);
    }
};

// The real boxes: QMessageBox with the caption as window title.
class QtMessageBoxes : public MessageBoxes {
public:
    MessageResult Show(const QString& text, const QString& caption, MessageIcon icon,
                       MessageButtons buttons, QWidget* parent = nullptr) override;
    MessageResult ShowWithDetails(const QString& text, const QString& caption, const QString& details,
                                  MessageIcon icon, MessageButtons buttons, QWidget* parent = nullptr) override;
};

// Shows a box through the current services (Services.h).
MessageResult ShowMessage(const QString& text, const QString& caption,
                          MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok, QWidget* parent = nullptr);

// The caption of the value exchange's messages and of link warnings: the application's name
// (QCoreApplication::applicationName(), which the program sets to "kestrune").
QString ApplicationCaption();

}  // namespace kestrune
