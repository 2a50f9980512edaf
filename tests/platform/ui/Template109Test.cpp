// Template 109 built into a window: every control in the template's order (the tab order),
// where it belongs, with its kind and style.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>

#include "platform/ui/CDialog.h"
#include "platform/ui/DialogButtons.h"
#include "resources/Template109.h"
#include "tests/support/DialogProbes.h"

namespace kestrune {
namespace {

using namespace test;

using namespace ids109;

// Builds the dialog from its template and compares the widgets with numbers written out here. Px
// and Py turn dialog units into pixels for a font cell 6 wide and 13 high, rounding to nearest:
// Px(15) = 92 / 4 = 23 and Py(43) = 563 / 8 = 70. Dlu scales position and size separately, so the
// expected rectangles all share this rounding. The fixture creates the window first, then the
// single test goes through order, edits, labels, headers and buttons.
int Px(int x) { return (x * 6 + 2) / 4; }
int Py(int y) { return (y * 13 + 4) / 8; }
QRect Dlu(int x, int y, int w, int h) { return {Px(x), Py(y), Px(w), Py(h)}; }

// The step is 15 units except from 58 to 72, where it is 14, so the rows are a table and not a
// formula.
constexpr int kRowY[] = {43, 58, 72, 87, 102, 117, 132, 147, 162, 177};

class Template109Test : public testing::Test {
protected:
    // A failed Create ends the test here: a fatal failure in SetUp keeps the body from running
    // without a window.
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }
    CDialog dialog{Template109()};
};

TEST_F(Template109Test, ControlsInTheirOrderAndPlace) {
    EXPECT_EQ(WindowTitle(dialog), "Edit Skills");
    EXPECT_EQ(Client(dialog)->size(), QSize(Px(497), Py(270)));
    EXPECT_FALSE(dialog.Window()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(Template109().fontFace, "MS Sans Serif");
    EXPECT_EQ(Template109().fontPointSize, 8);

    std::vector<int> order = {kIdOk};
    for (int id = 1028; id <= 1057; ++id) order.push_back(id);
    order.push_back(1142);
    for (int id = 1058; id <= 1087; ++id) order.push_back(id);
    for (int id : {1025, 1026, 1027, 1088, kIdCancel}) order.push_back(id);
    std::vector<int> ids;
    for (const ControlTemplate& c : Template109().controls) ids.push_back(c.id);
    EXPECT_EQ(ids, order);

    const int editX[] = {130, 293, 458}, labelX[] = {18, 178, 343}, headerX[] = {15, 178, 343};
    for (int k = 0; k < 30; ++k) {
        SCOPED_TRACE(k);
        // k / 10 picks the column and k % 10 the row: k = 23 is edit 1051 at x 458, y 87, with
        // label 1081 at x 343 on the same row.
        QLineEdit* edit = Edit(dialog, 1028 + k);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->geometry(), Dlu(editX[k / 10], kRowY[k % 10], 26, 12));
        ASSERT_NE(edit->validator(), nullptr);  // digits only
        // validate takes both arguments by non-const reference, so they need named variables.
        QString typed = QStringLiteral("1a");
        int at = 2;
        EXPECT_EQ(edit->validator()->validate(typed, at), QValidator::Invalid);
        EXPECT_EQ(dialog.Static(1058 + k)->geometry(), Dlu(labelX[k / 10], kRowY[k % 10], 104, 8));
    }
    for (int t = 0; t < 3; ++t) EXPECT_EQ(dialog.Static(1025 + t)->geometry(), Dlu(headerX[t], 20, 141, 18));
    EXPECT_EQ(GroupBox(dialog, 1142)->geometry(), Dlu(7, 7, 483, 227));

    QPlainTextEdit* info = MultilineEdit(dialog, 1088);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->geometry(), Dlu(15, 196, 468, 31));
    EXPECT_TRUE(info->isReadOnly());
    EXPECT_EQ(info->lineWrapMode(), QPlainTextEdit::NoWrap);

    const struct { int id; const char* text; int x; } buttons[] = {{kIdOk, "&OK", 311}, {kIdCancel, "&Cancel all changes", 406}};
    for (const auto& b : buttons) {
        QPushButton* button = Button(dialog, b.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), b.text);
        EXPECT_EQ(button->geometry(), Dlu(b.x, 243, 84, 20));
        auto* drawn = dynamic_cast<DialogPushButton*>(button);
        ASSERT_NE(drawn, nullptr);
        EXPECT_TRUE(drawn->DrawnAsDefault()) << b.id;  // both drawn as default buttons
        EXPECT_EQ(button->isDefault(), b.id == kIdOk);   // Enter presses OK
    }
}

}  // namespace
}  // namespace kestrune
