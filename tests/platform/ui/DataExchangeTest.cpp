// The value exchange: standard messages, caption and icon, the focus on the refused control
// with its text selected, and the exchange stopping there.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "TestDialog.h"
#include "editing/NumberParsing.h"
#include "tests/support/ScriptedServices.h"

namespace kestrune::test {
namespace {

class DataExchangeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        dialog.Show();
    }
    // Saves with `exchange` after putting `text` into edit 101; returns the message shown, if any.
    QString Take(const QString& text, std::function<void(DataExchange&)> exchange) {
        dialog.SetText(101, text);
        dialog.exchange = std::move(exchange);
        services.messages.shown.clear();
        const bool ok = dialog.UpdateData(true);
        EXPECT_EQ(ok, services.messages.shown.empty());
        return services.messages.shown.empty() ? QString() : services.messages.shown[0].text;
    }
    ScopedTestServices services;
    CRecordingDlg dialog;
};

TEST_F(DataExchangeTest, NumbersAreParsedAndRefusedWithTheStandardMessages) {
    const QString positive = "Please enter a positive integer.";
    const QString byte = "Please enter an integer between 0 and 255.";
    const QString integer = "Please enter an integer.";
    struct Case { const char* text; QString message; long long value; };
    const Case unsigned32[] = {
        {" \t42 ", "", 42}, {"4294967295", "", 4294967295LL}, {"", positive, -1},
        {"-1", positive, -1}, {"+1", positive, -1}, {"1 2", positive, -1}, {"x", positive, -1},
        {"4294967296", positive, -1},
    };
    for (const Case& c : unsigned32) {
        std::uint32_t value = 7;
        EXPECT_EQ(Take(c.text, [&](DataExchange& dx) { dx.Unsigned32(101, value); }), c.message)
            << c.text;
        EXPECT_EQ(value, c.value < 0 ? 7u : std::uint32_t(c.value)) << c.text;
    }
    const Case unsigned8[] = {{"255", "", 255}, {"\t0", "", 0}, {"256", byte, -1},
                              {"-3", byte, -1}, {"", byte, -1}, {"99999999999999999999999", byte, -1}};
    for (const Case& c : unsigned8) {
        std::uint8_t value = 7;
        EXPECT_EQ(Take(c.text, [&](DataExchange& dx) { dx.Unsigned8(101, value); }), c.message)
            << c.text;
        EXPECT_EQ(value, c.value < 0 ? 7 : c.value) << c.text;
    }
    const Case signedInt[] = {{"-12", "", -12}, {" +5 ", "", 5}, {"-2147483648", "", INT_MIN},
                              {"2147483648", integer, -1}, {"-", integer, -1}, {"1.5", integer, -1}};
    for (const Case& c : signedInt) {
        int value = 7;
        EXPECT_EQ(Take(c.text, [&](DataExchange& dx) { dx.Int(101, value); }), c.message) << c.text;
        EXPECT_EQ(value, c.value == -1 ? 7 : c.value) << c.text;
    }
}

TEST_F(DataExchangeTest, RangesStoreTheNumberBeforeRefusingIt) {
    std::uint32_t experience = 0;
    EXPECT_EQ(Take("3520485255", [&](DataExchange& dx) {
                  dx.Unsigned32Range(101, experience, 0, 3520485254u);
              }),
              "Please enter an integer between 0 and 3520485254.");
    EXPECT_EQ(experience, 3520485255u);

    std::uint8_t level = 5;
    EXPECT_EQ(Take("100", [&](DataExchange& dx) { dx.Unsigned8Range(101, level, 1, 99); }),
              "Please enter an integer between 1 and 99.");
    EXPECT_EQ(level, 100);
    EXPECT_EQ(Take("300", [&](DataExchange& dx) { dx.Unsigned8Range(101, level, 1, 99); }),
              "Please enter an integer between 0 and 255.");
    EXPECT_EQ(level, 100);

    int count = 0;
    EXPECT_EQ(Take("-4", [&](DataExchange& dx) { dx.IntRange(101, count, -3, 3); }),
              "Please enter an integer between -3 and 3.");
}

TEST_F(DataExchangeTest, ARefusalShowsTheBoxThenSelectsTheControlAndStops) {
    dialog.SetFocusTo(100);
    int focusDuringBox = 0;
    services.messages.onShow = [&](const ShownMessage&) {
        focusDuringBox = dialog.FocusedControlId();
    };
    dialog.SetText(100, "12");
    dialog.SetText(101, "abcdef");
    QString name = "old";
    std::uint32_t before = 0, after = 99;
    dialog.exchange = [&](DataExchange& dx) {
        dx.Unsigned32(100, before);
        dx.Text(101, name, 5);
        dx.Unsigned32(100, after);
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
    EXPECT_EQ(dialog.FocusedControlId(), 101);
    EXPECT_EQ(dialog.Edit(101)->selectedText(), "abcdef");
    EXPECT_EQ(dialog.TakeEvents(), QStringList({"lost 100", "gained 101"}));
    EXPECT_EQ(before, 12u);
    EXPECT_EQ(name, "abcdef");
    EXPECT_EQ(after, 99u);  // not reached
}

// A check that runs when the user leaves an edit and refuses it: once the box is gone the edit
// has the focus with all its text selected, so what the user types next replaces it. Leaving
// by Tab, Backtab or a click, the edit's own handling of the lost focus comes before the check.
TEST_F(DataExchangeTest, ARefusalOnLeavingLeavesTheWholeTextSelected) {
    std::uint8_t level = 0;
    dialog.onLost = [&](int id) {
        if (id != 100) return;
        dialog.exchange = [&](DataExchange& dx) { dx.Unsigned8Range(100, level, 0, 20); };
        dialog.UpdateData(true);
    };
    const auto leave = [&](const char* how) {
        if (std::string_view(how) == "tab") SendKeyToFocus(Qt::Key_Tab);
        else if (std::string_view(how) == "backtab") SendKeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        else dialog.Edit(102)->setFocus(Qt::MouseFocusReason);
    };
    for (const char* how : {"tab", "backtab", "click"}) {
        SCOPED_TRACE(how);
        services.messages.shown.clear();
        dialog.SetText(100, "9001");
        dialog.SetFocusTo(100);
        leave(how);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].text, "Please enter an integer between 0 and 255.");
        EXPECT_EQ(dialog.FocusedControlId(), 100);
        EXPECT_EQ(dialog.Edit(100)->selectedText(), "9001");
        for (const char* key : {"7", "7"}) SendKey(dialog.Edit(100), 0, Qt::NoModifier, key);
        EXPECT_EQ(dialog.Text(100), "77");
    }
}

TEST_F(DataExchangeTest, ShowingSetsControlsAndLimits) {
    QString name = "Bob";
    std::string bytes = "Caf\xe9";
    std::uint32_t gold = 4000000000u;
    int check = 7, location = 2;
    dialog.exchange = [&](DataExchange& dx) {
        dx.Text(102, name, 3);
        dx.Text(101, bytes);
        dx.Unsigned32(100, gold);
        dx.Check(300, check);
        dx.ListIndex(400, location);
    };
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(dialog.Text(102), "Bob");
    EXPECT_EQ(dialog.Edit(102)->maxLength(), 3);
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
}

TEST(NumberParsingTest, BlanksAroundDigitsOnly) {
    EXPECT_EQ(ParseUnsignedNumber(" \t017\t "), 17u);
    EXPECT_EQ(ParseUnsignedNumber("99999999999999999999999"), UINT64_MAX);
    for (const char* bad : {"", " ", "1 2", "0x1", "+1", "\n1"})
        EXPECT_FALSE(ParseUnsignedNumber(bad)) << bad;
    EXPECT_EQ(ParseSignedInt("-0"), 0);
    EXPECT_EQ(ParseSignedInt("2147483647"), INT_MAX);
    EXPECT_FALSE(ParseSignedInt("- 1"));
    EXPECT_FALSE(ParseSignedInt("-2147483649"));
}

}  // namespace
}  // namespace kestrune::test
