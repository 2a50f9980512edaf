// Every field of the table, through the table alone: a value from its range set by kestrune-cli
// (its option), read back by show --json (its key) and shown by the window (its control).
#include "EditorTestSupport.h"

#include "editing/MainFields.h"
#include "resources/Template106Ids.h"
#include "tables/TitleTable.h"
#include "tests/support/JsonValues.h"
#include "tests/support/RunCli.h"

namespace kestrune::test {
namespace {

// A value the field accepts: one above the low end of its range (lists: the last entry, the
// hardcore list its living hardcore entry, as no character may become dead hardcore), a
// name, or a gold sum within the limits of the base character's level.
std::pair<std::string, std::int64_t> ValueFor(const FieldEntry& field) {
    switch (field.input) {
    case FieldInput::Typed: {
        if (field.kind == ExchangeKind::Text) return {"Tabled", 0};
        const std::int64_t number = field.range ? field.range->low + 1 : 1234;
        return {std::to_string(number), number};
    }
    case FieldInput::Hardcore: return {"4", 4};
    case FieldInput::Points: return {"7", 7};
    default: return {std::to_string(field.range->high), field.range->high};
    }
}

// What the field's control shows in the window: an edit's text, a list's entry, a box's state.
std::string ShownByWindow(CEditorDlg& dlg, const FieldEntry& field) {
    const int id = ids106::ControlOf(field.id);
    switch (field.kind) {
    case ExchangeKind::ListIndex: return dlg.DropDown(id)->currentText().toStdString();
    case ExchangeKind::CheckBox: return dlg.Check(id) ? "yes" : "no";
    default: return dlg.Text(id).toStdString();
    }
}

TEST_F(EditorTest, EveryFieldSetByTheToolIsReadBackByShowAndShownByTheWindow) {
    sample::SampleCharacter base = Plain("Base", 50);
    base.statPoints.reset();  // not stored: the points options tick their boxes
    base.skillPoints.reset();
    const fs::path file = Write(base);
    Open();
    for (const FieldEntry& field : MainFields()) {
        if (field.input == FieldInput::None) continue;
        SCOPED_TRACE(std::string(field.option));
        const auto [value, number] = ValueFor(field);
        const fs::path out = m_saves / (std::string(field.name) + ".d2s");
        const testfiles::CliRun set =
            testfiles::RunCli({"set", file.string(), std::string(field.option), value, "--out", out.string()}, m_root);
        ASSERT_EQ(set.status, 0) << set.err;
        const testfiles::CliRun show = testfiles::RunCli({"show", "--json", out.string()}, m_root);
        ASSERT_EQ(show.status, 0) << show.err;

        LoadFile(out);
        ASSERT_TRUE(State().loaded());
        if (field.kind == ExchangeKind::Text) {
            EXPECT_EQ(testfiles::JsonValue(testfiles::ParsedJson(show.out), std::string(field.name)), testfiles::Json(value));
            EXPECT_EQ(FieldTextMember(field, State()), value);
        } else if (field.input == FieldInput::Title) {
            EXPECT_EQ(TitleStep(std::uint8_t(*testfiles::JsonNumber(show.out, std::string(field.name)))), number);
        } else {
            EXPECT_EQ(testfiles::JsonNumber(show.out, std::string(field.name)), number) << show.out;
            EXPECT_EQ(FieldNumber(field, State()), number);
        }
        EXPECT_EQ(ShownByWindow(Dialog(), field), ShownValue(field, State()));
        if (field.paired != field.id && field.input == FieldInput::Points) {  // its box is ticked
            const FieldEntry& box = FieldOf(field.paired);
            EXPECT_EQ(testfiles::JsonBool(show.out, std::string(box.name)), true);
            EXPECT_EQ(ShownByWindow(Dialog(), box), "yes");
        }
    }
}

}  // namespace
}  // namespace kestrune::test
