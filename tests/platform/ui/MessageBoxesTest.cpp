// The real message boxes' questions: which button is the default (Enter), what Escape answers,
// and the buttons of a choice in the caller's words.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "platform/ui/MessageBoxes.h"

namespace kestrune {
namespace {

// Once a box is open, hands it to `act` (which answers it); fails the test if none opens.
void WhenTheBoxOpens(std::function<void(QMessageBox&)> act, bool& seen) {
    // The timer has no parent and lives on the heap because this function returns at once; the
    // timeouts come later, from the event loop of the box that the caller opens next. So a test
    // calls this before the blocking call, and its `seen` has to live until that call returns.
    auto* poll = new QTimer;
    int tries = 0;
    QObject::connect(poll, &QTimer::timeout, [poll, act, &seen, &tries] {
        // No modal widget, or one of another kind, casts to null, and the poll goes on with the
        // next timeout.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (++tries > 400) { poll->stop(); poll->deleteLater(); QApplication::exit(); }
            return;
        }
        // Polling ends before the box is answered, so events handled inside `act` cannot hand over
        // the same box a second time. deleteLater is needed because this code runs inside the
        // timer's own signal; a plain delete would destroy the sender and this lambda with it.
        poll->stop();
        poll->deleteLater();
        seen = true;
        act(*box);
    });
    poll->start(5);
}

void Press(QMessageBox& box, int key) {
    // Sent straight to the box and handled before sendEvent returns, whatever has the focus. The
    // box itself then turns Enter into its default button and Escape into its escape button.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
}

QStringList ButtonTexts(const QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) texts << button->text();
    // Sorted so that a comparison does not depend on the order in which the box lists its buttons.
    // The expected list must be sorted as well: "&" comes before the letters, so "&Reload" stands
    // before "Cancel".
    texts.sort();
    return texts;
}

TEST(MessageBoxesTest, SaveDiscardCancelHasSaveAsDefaultAndEscapeCancels) {
    QtMessageBoxes boxes;
    const struct {
        int key;
        MessageResult answer;
    } cases[] = {{Qt::Key_Return, MessageResult::Save}, {Qt::Key_Escape, MessageResult::Cancel}};
    for (const auto& c : cases) {
        bool seen = false;
        WhenTheBoxOpens([&](QMessageBox& box) {
            EXPECT_EQ(box.standardButtons(), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Save));
            Press(box, c.key);
        }, seen);
        // Show blocks until the lambda above has pressed the key, so the references it holds to
        // `c` and `box` are still good when it runs.
        EXPECT_EQ(boxes.Show("Unsaved", "*** WARNING ***", MessageIcon::None, MessageButtons::SaveDiscardCancel),
                  c.answer);
        // Tells an answer given in an open box from one returned without any box.
        EXPECT_TRUE(seen);
    }
    bool seen = false;
    // Discard is neither the default nor the escape answer, so it is reached by a click and not by
    // a key.
    WhenTheBoxOpens([](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); }, seen);
    EXPECT_EQ(boxes.Show("Unsaved", "*** WARNING ***", MessageIcon::None, MessageButtons::SaveDiscardCancel),
              MessageResult::Discard);
}

// A question whose Yes replaces or drops data has No as its default: Enter and Escape both
// answer No. The plain question keeps Yes for Enter.
TEST(MessageBoxesTest, EnterGivesTheDefaultOfEachYesNoQuestion) {
    QtMessageBoxes boxes;
    const struct {
        MessageButtons buttons;
        int key;
        MessageResult answer;
    } cases[] = {
        {MessageButtons::YesNo, Qt::Key_Return, MessageResult::Yes},
        {MessageButtons::YesNo, Qt::Key_Escape, MessageResult::No},
        {MessageButtons::YesNoDefaultNo, Qt::Key_Return, MessageResult::No},
        {MessageButtons::YesNoDefaultNo, Qt::Key_Escape, MessageResult::No},
    };
    for (const auto& c : cases) {
        bool seen = false;
        WhenTheBoxOpens([&](QMessageBox& box) {
            EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            Press(box, c.key);
        }, seen);
        EXPECT_EQ(boxes.Show("Replace?", "*** WARNING ***", MessageIcon::None, c.buttons), c.answer) << c.key;
        EXPECT_TRUE(seen);
    }
}

// The details of a question (the save question's list of changes) are reached by their button,
// and the text they open in has a name of its own, as every control has (the toolkit gives none).
TEST(MessageBoxesTest, TheDetailsOpenInATextWithAName) {
    QtMessageBoxes boxes;
    bool seen = false;
    WhenTheBoxOpens([](QMessageBox& box) {
        auto* details = box.findChild<QTextEdit*>();
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->toPlainText(), "Level: 12 -> 30");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(details);
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty());
        // Enter both closes the box and shows that Yes is the default of a YesNo question.
        Press(box, Qt::Key_Return);
    }, seen);
    EXPECT_EQ(boxes.ShowWithDetails("Save?", "*** WARNING ***", "Level: 12 -> 30", MessageIcon::None,
                                    MessageButtons::YesNo),
              MessageResult::Yes);
    EXPECT_TRUE(seen);
}

TEST(MessageBoxesTest, AChoiceShowsItsAnswersAndGivesTheIndexOfTheOneTaken) {
    QtMessageBoxes boxes;
    // With 2 and 2 as the last fields, Enter and Escape both give index 2, the place of "Cancel"
    // among the answers.
    const Choice choice{"Changed", "*** WARNING ***", MessageIcon::Exclamation, {"&Reload", "&Save over it", "Cancel"},
                        2, 2};
    const auto clickOn = [](const QString& text) {
        // The text is captured by value, since the returned lambda is kept in the table after
        // clickOn has ended. It is compared with its "&" included.
        return [text](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons())
                if (button->text() == text) button->click();
        };
    };
    const struct {
        const char* how;
        std::function<void(QMessageBox&)> answer;
        int index;
    } cases[] = {
        {"Escape", [](QMessageBox& box) { Press(box, Qt::Key_Escape); }, 2},
        {"Enter on the default", [](QMessageBox& box) { Press(box, Qt::Key_Return); }, 2},
        {"Reload", clickOn("&Reload"), 0},
        {"Save over it", clickOn("&Save over it"), 1},
    };
    for (const auto& c : cases) {
        bool seen = false;
        WhenTheBoxOpens([&](QMessageBox& box) {
            EXPECT_EQ(ButtonTexts(box), QStringList({"&Reload", "&Save over it", "Cancel"}));
            EXPECT_EQ(box.text(), "Changed");
            EXPECT_EQ(box.windowTitle(), "*** WARNING ***");
            EXPECT_EQ(box.defaultButton()->text(), "Cancel");
            c.answer(box);
        }, seen);
        EXPECT_EQ(boxes.Choose(choice), c.index) << c.how;
        EXPECT_TRUE(seen) << c.how;
    }
}

}  // namespace
}  // namespace kestrune
