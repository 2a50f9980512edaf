#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include "platform/ui/Services.h"

namespace kestrune {

MessageResult QtMessageBoxes::Show(const QString& text, const QString& caption, MessageIcon icon,
                                   MessageButtons buttons, QWidget* parent) {
    return ShowWithDetails(text, caption, QString(), icon, buttons, parent);
}

MessageResult QtMessageBoxes::ShowWithDetails(const QString& text, const QString& caption, const QString& details,
                                              MessageIcon icon, MessageButtons buttons, QWidget* parent) {
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    if (!details.isEmpty())
        box.setDetailedText(details);  // the box keeps it closed until "Show Details..." is pressed
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    }
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box.exec();
    if (buttons == MessageButtons::YesNo)
        return answer == QMessageBox::Yes ? MessageResult::Yes : MessageResult::No;
    return MessageResult::Ok;
}

MessageResult ShowMessage(const QString& text, const QString& caption, MessageIcon icon,
                          MessageButtons buttons, QWidget* parent) {
    return CurrentServices().messageBoxes->Show(text, caption, icon, buttons, parent);
}

QString ApplicationCaption() { return QCoreApplication::applicationName(); }

}  // namespace kestrune
