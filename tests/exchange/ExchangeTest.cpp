// The generic exchange: the number kinds and their standard messages, ranges checked after the
// number is stored, texts with a limit, and what check boxes and lists show.
#include <gtest/gtest.h>

#include <climits>

#include "exchange/Exchange.h"
#include "exchange/NumberParsing.h"

namespace kestrune {
namespace {

// Drives the exchange with fields bound to local variables, so no window or character is needed. A
// number passes through two steps: its text must parse and fit the field's kind, then it is
// stored, and only then is its range checked. The tests therefore compare the variable as well as
// the message after a refusal. Take runs a single field, while TakeValues and TakeTyped walk a
// table in order and stop at the first refusal.
constexpr int kEdit = 101;

// Takes `field` with `text` typed into its edit; the refusal's message, or "" when taken.
std::string Take(const ExchangeField& field, const std::string& text) {
    ControlValues controls;
    controls.texts[kEdit] = text;
    const auto failure = TakeField(field, controls.Reader());
    if (!failure) return "";
    // Checked here for each refusal, so the tests that go through Take need to compare only the
    // message.
    EXPECT_EQ(failure->controlId, kEdit);
    EXPECT_TRUE(failure->selectText);
    return failure->message;
}

TEST(Exchange, NumbersAreParsedAndRefusedWithTheStandardMessages) {
    const std::string positive = "Please enter a positive integer.";
    const std::string byte = "Please enter an integer between 0 and 255.";
    const std::string integer = "Please enter an integer.";
    // In the tables below a value of -1 marks a refused text, after which the variable must still
    // hold its starting 7. No case can therefore expect -1 as a number taken.
    struct Case { const char* text; std::string message; long long value; };
    const Case unsigned32[] = {
        {"0", "", 0}, {"007", "", 7}, {" \t42\t ", "", 42}, {"4294967295", "", 4294967295LL},
        {"4294967296", positive, -1},  // above 32 bits: refused, not wrapped
        {"99999999999999999999999", positive, -1}, {"", positive, -1}, {" \t ", positive, -1},
        {"-1", positive, -1}, {"+1", positive, -1}, {"1 2", positive, -1}, {"12a", positive, -1},
        {"0x10", positive, -1}, {"\n5", positive, -1},  // only blanks and tabs are allowed around
    };
    for (const Case& c : unsigned32) {
        std::uint32_t value = 7;
        EXPECT_EQ(Take(Unsigned32Field(kEdit, value), c.text), c.message) << c.text;
        EXPECT_EQ(value, c.value < 0 ? 7u : std::uint32_t(c.value)) << c.text;
    }
    // A byte field has one message for too large, negative and empty texts alike. 256 is refused
    // and does not wrap to 0.
    const Case unsigned8[] = {{"255", "", 255}, {"\t0", "", 0}, {"256", byte, -1},
                              {"-3", byte, -1}, {"", byte, -1}, {"99999999999999999999999", byte, -1}};
    for (const Case& c : unsigned8) {
        std::uint8_t value = 7;
        EXPECT_EQ(Take(ByteField(kEdit, value), c.text), c.message) << c.text;
        EXPECT_EQ(value, c.value < 0 ? 7 : c.value) << c.text;
    }
    // Signed fields accept a leading plus, which the unsigned ones above refuse.
    const Case signedInt[] = {{"-12", "", -12}, {" +5 ", "", 5}, {"-2147483648", "", INT_MIN},
                              {"2147483648", integer, -1}, {"-", integer, -1}, {"1.5", integer, -1}};
    for (const Case& c : signedInt) {
        std::int32_t value = 7;
        EXPECT_EQ(Take(SignedField(kEdit, value), c.text), c.message) << c.text;
        EXPECT_EQ(value, c.value == -1 ? 7 : c.value) << c.text;
    }
}

TEST(Exchange, RangesStoreTheNumberBeforeRefusingIt) {
    std::uint32_t experience = 0;
    EXPECT_EQ(Take(Unsigned32Field(kEdit, experience, ExchangeRange{0, 3520485254u}), "3520485255"),
              "Please enter an integer between 0 and 3520485254.");
    EXPECT_EQ(experience, 3520485255u);

    std::uint8_t level = 5;
    // The field refers to the variable, so the takes below act on the same level one after
    // another.
    const ExchangeField levelField = ByteField(kEdit, level, ExchangeRange{1, 99});
    EXPECT_EQ(Take(levelField, "100"), "Please enter an integer between 1 and 99.");
    EXPECT_EQ(level, 100);
    // 300 does not fit a byte, so it fails before anything is stored. The message gives the byte's
    // limits and not the field's 1 to 99, and the level keeps the 100 from the take before.
    EXPECT_EQ(Take(levelField, "300"), "Please enter an integer between 0 and 255.");
    EXPECT_EQ(level, 100);
    EXPECT_EQ(Take(levelField, "99"), "");

    std::int32_t count = 0;
    EXPECT_EQ(Take(SignedField(kEdit, count, ExchangeRange{-3, 3}), "-4"),
              "Please enter an integer between -3 and 3.");
    EXPECT_EQ(count, -4);
}

TEST(Exchange, TextsAreTakenWholeAndLongOnesRefused) {
    std::string name = "old";
    const ExchangeField field = TextField(kEdit, name, 5);
    EXPECT_EQ(Take(field, "abcdef"), "Please enter no more than 5 characters.");
    EXPECT_EQ(name, "abcdef");  // taken also when too long
    EXPECT_EQ(Take(field, "abcde"), "");

    // Showing: a text within its limit sets it; a longer one (from a file) is shown under none.
    EXPECT_EQ(ShowField(field).textLimit, 5);
    // The field sees the new text without being made again, as it refers to the string.
    name = "abcdefgh";
    EXPECT_EQ(ShowField(field).textLimit, 0);
    // A field made without a limit reports none at all, which is not the same as the 0 above.
    EXPECT_EQ(ShowField(TextField(kEdit, name)).textLimit, std::nullopt);
}

TEST(Exchange, StopsAtTheFirstRefusal) {
    std::uint32_t before = 0, after = 0;
    std::uint8_t refused = 0;
    const ExchangeTable table = {Unsigned32Field(1, before), ByteField(2, refused, ExchangeRange{1, 9}),
                                 Unsigned32Field(3, after)};
    ControlValues controls;
    // "10" fits the byte but lies above 9, so the second variable ends up holding 10 while the
    // third stays untouched.
    controls.texts = {{1, "12"}, {2, "10"}, {3, "13"}};
    const auto failure = TakeValues(table, controls.Reader());
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->controlId, 2);
    EXPECT_EQ(before, 12u);
    EXPECT_EQ(refused, 10);
    EXPECT_EQ(after, 0u);  // not reached
}

TEST(Exchange, AReaderMayRefuseAnEditsTextBeforeItIsTaken) {
    std::string name = "old";
    std::uint32_t later = 0;
    const ExchangeTable table = {TextField(1, name, 15), Unsigned32Field(2, later)};
    ControlValues values;
    values.texts = {{1, "new"}, {2, "5"}};
    ControlReader controls = values.Reader();
    // The reader is asked by control id, and an empty answer lets the edit through. The explicit
    // optional gives both branches a common type.
    controls.refusal = [](int id) { return id == 1 ? std::optional<std::string>("not here") : std::nullopt; };
    const auto failure = TakeValues(table, controls);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->controlId, 1);
    EXPECT_EQ(failure->message, "not here");
    // Unlike a range failure, this refusal comes before the store, so the old text remains.
    EXPECT_EQ(name, "old");
    EXPECT_EQ(later, 0u);
}

// What the tool does: the table shown, some edits typed over, all taken back.
TEST(Exchange, TypedTextsAreTakenOverWhatWasShown) {
    std::uint32_t kept = 7, typed = 1, check = 1;
    std::uint8_t byte = 3;
    const ExchangeTable table = {Unsigned32Field(1, kept), Unsigned32Field(2, typed), CheckField(3, check),
                                 ByteField(4, byte, ExchangeRange{1, 9})};
    // Only edit 2 is typed over; the other entries are taken back from what was shown and so keep
    // their values.
    EXPECT_FALSE(TakeTyped(table, {{2, "42"}}));
    EXPECT_EQ(kept, 7u);
    EXPECT_EQ(typed, 42u);
    EXPECT_EQ(check, 1u);
    EXPECT_EQ(byte, 3);

    const auto failure = TakeTyped(table, {{2, "5"}, {4, "10"}});
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->controlId, 4);
    EXPECT_EQ(failure->message, "Please enter an integer between 1 and 9.");
    // Edit 2 comes before the refused edit 4, so its 5 stays.
    EXPECT_EQ(typed, 5u);
}

TEST(Exchange, ChecksAndListsShowOnlyTheirStates) {
    std::uint32_t check = 7;
    std::int32_t entry = 2;
    const ExchangeTable table = {CheckField(300, check), ListField(400, entry, 3)};
    ControlValues shown = ShowValues(table);
    EXPECT_EQ(shown.checks.at(300), 0);  // 7 is not a check state
    EXPECT_EQ(shown.lists.at(400), 2);
    // The list has 3 entries, 0 to 2, which makes 3 the first index outside it.
    entry = 3;
    EXPECT_EQ(ShowValues(table).lists.at(400), -1);  // no such entry: none selected

    shown.checks[300] = 1;
    shown.lists[400] = 1;
    EXPECT_FALSE(TakeValues(table, shown.Reader()).has_value());
    EXPECT_EQ(check, 1u);
    EXPECT_EQ(entry, 1);
    shown.checks[300] = 2;  // indeterminate counts as unchecked
    EXPECT_FALSE(TakeValues(table, shown.Reader()).has_value());
    EXPECT_EQ(check, 0u);
}

TEST(NumberParsing, BlanksAroundDigitsOnly) {
    // A leading zero does not mean octal: 017 is 17, not 15.
    EXPECT_EQ(ParseUnsignedNumber(" \t017\t "), 17u);
    // A number too long for 64 bits becomes the largest one and does not fail here. The limit of
    // the field's kind then refuses it, as the same digits show in the field tests above.
    EXPECT_EQ(ParseUnsignedNumber("99999999999999999999999"), UINT64_MAX);
    for (const char* bad : {"", " ", "1 2", "0x1", "+1", "\n1"})
        EXPECT_FALSE(ParseUnsignedNumber(bad)) << bad;
    EXPECT_EQ(ParseSignedInt("-0"), 0);
    EXPECT_EQ(ParseSignedInt("2147483647"), INT_MAX);
    EXPECT_FALSE(ParseSignedInt("- 1"));
    // One below the smallest 32-bit integer; there is no clamping as in the unsigned parser.
    EXPECT_FALSE(ParseSignedInt("-2147483649"));
}

}  // namespace
}  // namespace kestrune
