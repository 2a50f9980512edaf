/*
 * Asks the user modal questions through QMessageBox and turns the pressed button into a
 * MessageResult or an answer's index. ShowWithDetails and Choose each build a box on the stack,
 * give it its caption, text and icon through SetUpBox, and block in exec() until it closes. The
 * free functions ShowMessage and ShowChoice reach a box only through CurrentServices(), so
 * whichever MessageBoxes object is installed there gives the answer.
 */
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "platform/ui/Services.h"

namespace kestrune {

namespace {

// A box with its caption, plain text and icon.
void SetUpBox(QMessageBox& box, const QString& text, const QString& caption, MessageIcon icon) {
    box.setWindowTitle(caption);
    box.setText(text);
    // Without this the toolkit guesses the format, and a text holding something like "<b>" could
    // be drawn as markup instead of literally.
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    }
}

}  // namespace

MessageResult QtMessageBoxes::ShowWithDetails(const QString& text, const QString& caption, const QString& details,
                                              MessageIcon icon, MessageButtons buttons, QWidget* parent) {
    // The active window can be null too; the box then opens without a parent.
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(parent);
    SetUpBox(box, text, caption, icon);
    if (!details.isEmpty()) {
        // This call creates the text edit that findChild looks for, so the naming has to come
        // after it.
        box.setDetailedText(details);  // the box keeps it closed until "Show Details..." is pressed
        // The toolkit leaves the text the details open in unnamed.
        if (auto* text = box.findChild<QTextEdit*>())
            text->setAccessibleName(QStringLiteral("Details"));
    }
    const bool yesNo = buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoDefaultNo;
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == MessageButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    } else if (buttons == MessageButtons::SaveDiscardCancel) {
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box.exec();
    // Whatever is not matched by name falls to the answer that changes least: No for the Yes/No
    // pairs, Cancel for the save question. An Ok box gives Ok however it was closed.
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo: return answer == QMessageBox::Yes ? MessageResult::Yes : MessageResult::No;
    case MessageButtons::SaveDiscardCancel:
        return answer == QMessageBox::Save      ? MessageResult::Save
               : answer == QMessageBox::Discard ? MessageResult::Discard
                                                : MessageResult::Cancel;
    case MessageButtons::Ok: break;
    }
    return MessageResult::Ok;
}

int QtMessageBoxes::Choose(const Choice& choice, QWidget* parent) {
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(parent);
    SetUpBox(box, choice.text, choice.caption, choice.icon);
    std::vector<QPushButton*> buttons;
    // Buttons are kept in the order of the answers, since the box may lay them out differently by
    // role and platform; a position in this vector is the answer's index.
    for (int i = 0; i < choice.answers.size(); ++i)
        buttons.push_back(box.addButton(choice.answers[i], i == choice.escapeAnswer ? QMessageBox::RejectRole
                                                                                    : QMessageBox::ActionRole));
    // An index outside the answers gives null, and the toolkit's own choice of default or escape
    // button then stands.
    const auto button = [&](int index) {
        return index >= 0 && std::size_t(index) < buttons.size() ? buttons[std::size_t(index)] : nullptr;
    };
    if (QPushButton* standard = button(choice.defaultAnswer)) box.setDefaultButton(standard);
    if (QPushButton* escape = button(choice.escapeAnswer)) box.setEscapeButton(escape);
    box.exec();
    // Buttons are compared by pointer, so two answers with the same text stay distinct. With three
    // answers and the second pressed, the distance is 1; if no button of ours was clicked,
    // escapeAnswer is returned as given, even when out of range.
    const auto clicked = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return clicked == buttons.end() ? choice.escapeAnswer : int(clicked - buttons.begin());
}

MessageResult ShowMessage(const QString& text, const QString& caption, MessageIcon icon,
                          MessageButtons buttons, QWidget* parent) {
    return CurrentServices().messageBoxes->Show(text, caption, icon, buttons, parent);
}

int ShowChoice(const Choice& choice, QWidget* parent) {
    return CurrentServices().messageBoxes->Choose(choice, parent);
}

QString ApplicationCaption() { return QCoreApplication::applicationName(); }

}  // namespace kestrune
