// The value exchange over a dialog's controls: the core's message with its caption and icon,
// the focus on the refused control with its text selected, the exchange stopping there, and
// what showing puts into the controls.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "TestDialog.h"
#include "tests/support/ScriptedServices.h"

namespace kestrune::test {
namespace {

class DataExchangeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        Show(dialog);
    }
    ScopedTestServices services;
    CRecordingDlg dialog;
};

TEST_F(DataExchangeTest, ARefusalShowsTheBoxThenSelectsTheControlAndStops) {
    SetFocusTo(dialog, 100);
    int focusDuringBox = 0;
    services.messages.onShow = [&](const ShownMessage&) {
        focusDuringBox = FocusedControlId(dialog);
    };
    dialog.SetText(100, "12");
    dialog.SetText(101, "abcdef");
    std::string name = "old";
    std::uint32_t before = 0, after = 99, later = 98;
    dialog.exchange = [&](DataExchange& dx) {
        dx.Exchange({Unsigned32Field(100, before), TextField(101, name, 5), Unsigned32Field(100, after)});
        EXPECT_FALSE(dx.Exchange({Unsigned32Field(100, later)}));  // the exchange has failed
    };
    dialog.TakeEvents();
    EXPECT_FALSE(dialog.UpdateData(true));

    ASSERT_EQ(services.messages.shown.size(), 1u);
    const ShownMessage& box = services.messages.shown[0];
    EXPECT_EQ(box.text, "Please enter no more than 5 characters.");
    EXPECT_EQ(box.caption, "kestrune");
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(focusDuringBox, 100);                 // the focus moves after the box
    EXPECT_EQ(FocusedControlId(dialog), 101);
    EXPECT_EQ(Edit(dialog, 101)->selectedText(), "abcdef");
    EXPECT_EQ(dialog.TakeEvents(), QStringList({"lost 100", "gained 101"}));
    EXPECT_EQ(before, 12u);
    EXPECT_EQ(name, "abcdef");
    EXPECT_EQ(after, 99u);  // not reached
    EXPECT_EQ(later, 98u);
}

// A check that runs when the user leaves an edit and refuses it: once the box is gone the edit
// has the focus with all its text selected, so what the user types next replaces it. Leaving
// by Tab, Backtab or a click, the edit's own handling of the lost focus comes before the check.
TEST_F(DataExchangeTest, ARefusalOnLeavingLeavesTheWholeTextSelected) {
    std::uint8_t level = 0;
    dialog.onLost = [&](int id) {
        if (id != 100) return;
        dialog.exchange = [&](DataExchange& dx) { dx.Exchange({ByteField(100, level, ExchangeRange{0, 20})}); };
        dialog.UpdateData(true);
    };
    const auto leave = [&](const char* how) {
        if (std::string_view(how) == "tab") SendKeyToFocus(Qt::Key_Tab);
        else if (std::string_view(how) == "backtab") SendKeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        else Edit(dialog, 102)->setFocus(Qt::MouseFocusReason);
    };
    for (const char* how : {"tab", "backtab", "click"}) {
        SCOPED_TRACE(how);
        services.messages.shown.clear();
        dialog.SetText(100, "9001");
        SetFocusTo(dialog, 100);
        leave(how);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].text, "Please enter an integer between 0 and 255.");
        EXPECT_EQ(FocusedControlId(dialog), 100);
        EXPECT_EQ(Edit(dialog, 100)->selectedText(), "9001");
        for (const char* key : {"7", "7"}) SendKey(Edit(dialog, 100), 0, Qt::NoModifier, key);
        EXPECT_EQ(dialog.Text(100), "77");
    }
}

TEST_F(DataExchangeTest, ShowingSetsControlsAndLimits) {
    std::string name = "Bob";
    std::string bytes = "Caf\xe9";
    std::uint32_t gold = 4000000000u;
    std::int32_t check = 7, location = 2;
    dialog.exchange = [&](DataExchange& dx) {
        dx.Exchange({TextField(102, name, 3), TextField(101, bytes), Unsigned32Field(100, gold),
                     CheckField(300, check), ListField(400, location, 3)});
    };
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(dialog.Text(102), "Bob");
    EXPECT_EQ(Edit(dialog, 102)->maxLength(), 3);
    EXPECT_EQ(dialog.Text(101), QString::fromUtf8("Caf\u00e9"));
    EXPECT_EQ(dialog.Text(100), "4000000000");
    EXPECT_EQ(dialog.Check(300), 0);  // 7 is not a check state
    EXPECT_EQ(dialog.SelectedIndex(400), 2);
    location = 9;
    dialog.UpdateData(false);
    EXPECT_EQ(dialog.SelectedIndex(400), -1);  // out of range clears the selection
    EXPECT_TRUE(dialog.TakeEvents().filter("selection").isEmpty());

    bytes.clear();
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(bytes, "Caf\xe9");  // one byte per character

    std::string path = "/saves/Caf\xc3\xa9.d2s";  // file paths are UTF-8
    dialog.exchange = [&](DataExchange& dx) { dx.Exchange({TextField(101, path, 0, TextCoding::Utf8)}); };
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(dialog.Text(101), QString::fromUtf8("/saves/Caf\u00e9.d2s"));
    path.clear();
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(path, "/saves/Caf\xc3\xa9.d2s");
}

}  // namespace
}  // namespace kestrune::test
