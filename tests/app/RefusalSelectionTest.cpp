// Every kind of refusal, in the main window and in the dialogs it opens: the focus goes back to
// the refused edit with all of its text selected, so that what the user types next replaces it.
#include <QTimer>

#include "EditorTestSupport.h"
#include "inventory/ItemRecord.h"
#include "resources/Template109.h"
#include "resources/Template110.h"

namespace kestrune::test {
namespace {

constexpr std::uint16_t kRuby = 338, kMinorHealing = 346;

// A level-12 character (gold limits 120000 on person, 100000 in stash) with a socketed helm of
// maximum durability 30 and two potions in the backpack.
sample::SampleCharacter Refusable() {
    sample::SampleCharacter c = Plain("Refused", 12);
    c.items = {sample::SocketedItem(kSlotHead, 1030, {kRuby}), sample::BackpackItem(kMinorHealing),
               sample::BackpackItem(kMinorHealing)};
    return c;
}

// The line edit `id` of the modal dialog that is up, once the dialog is the active window (focus
// moves in a window that is not active are not the dialog's).
QLineEdit* ModalEdit(int id) { return qobject_cast<QLineEdit*>(ModalControl(id)); }

void TypeOver(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    Click(edit);
    SendKey(edit, Qt::Key_A, Qt::ControlModifier);
    SendKey(edit, Qt::Key_Backspace);
    for (const QChar ch : text) SendKey(edit, 0, Qt::NoModifier, QString(ch));
}

TEST_F(EditorTest, EveryRefusalLeavesTheRefusedTextSelected) {
    const struct {
        const char* kind;
        int opener;  // the main window's button that opens the dialog, 0 for the main window
        int id;
        QString typed;
        QString message;
    } cases[] = {
        {"range of the exchange", 0, kStrength, "9001", "Please enter an integer between 10 and 9000."},
        {"gold on person", 0, kGoldPerson, "150000", "Please enter an integer between 0 and 120000."},
        {"gold in stash", 0, kGoldStash, "100001", "Please enter an integer between 0 and 100000."},
        {"name length", 0, kName, "A", "Character name must be at least 2 letters long."},
        {"skill level", kAlterSkills, ids109::kLevelEdits[5], "21", "Please enter an integer between 0 and 20."},
        {"durability", kAlterInventory, ids110::kCurrentDurability[0], "31",
         "Current durability must be <= max durability!"},
        {"durability byte", kAlterInventory, ids110::kMaximumDurability[0], "300",
         "Please enter an integer between 0 and 255."},
        {"conversion count", kAlterInventory, ids110::kConvertCount, "3", "Please enter a number between 1 and 2."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        Open();
        Load(Refusable());
        services.messages.shown.clear();
        const auto refuse = [&](QLineEdit* edit) {
            TypeOver(edit, test.typed);
            PressTab();
            ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
            EXPECT_EQ(services.messages.shown[0].text, test.message);
            EXPECT_EQ(QApplication::focusWidget(), edit);
            EXPECT_EQ(edit->selectedText(), edit->text());
            EXPECT_EQ(edit->text(), test.typed);
            SendKey(edit, 0, Qt::NoModifier, "7");
            EXPECT_EQ(edit->text(), "7");  // typed over, not added to the refused value
        };
        if (test.opener == 0) {
            refuse(Edit(Dialog(), test.id));
            continue;
        }
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            refuse(ModalEdit(test.id));
            services.messages.shown.clear();  // the edit may be checked again as the dialog goes
            SendKey(QApplication::activeModalWidget(), Qt::Key_Escape);
        });
        Click(Button(Dialog(), test.opener));
        EXPECT_TRUE(ran);
    }
}

}  // namespace
}  // namespace kestrune::test
