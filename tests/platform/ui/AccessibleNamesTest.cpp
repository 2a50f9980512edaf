// Any dialog the layer builds names its controls for assistive tools: an edit or list after
// the label just before it in the template, a control with a name of its own by that name.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>

#include "platform/ui/CDialog.h"
#include "tests/support/DialogProbes.h"

namespace kestrune::test {
namespace {

QString NameOf(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

TEST(AccessibleNames, LabelBeforeAControlNamesItUnlessItHasItsOwn) {
    using K = ControlKind;
    DialogTemplate t;
    t.width = 200;
    t.height = 100;
    t.controls = {
        {.kind = K::StaticText, .text = "&Level", .x = 5, .y = 5, .w = 40, .h = 8},
        {.id = 10, .kind = K::Edit, .x = 50, .y = 5, .w = 40, .h = 12},
        {.id = 11, .kind = K::Edit, .x = 95, .y = 5, .w = 40, .h = 12, .name = "Level, Max"},
        {.kind = K::StaticText, .text = "Class", .x = 5, .y = 20, .w = 40, .h = 8},
        {.id = 12, .kind = K::DropDownList, .x = 50, .y = 20, .w = 60, .h = 40, .items = {"Amazon"}},
        {.kind = K::StaticText, .text = "Skills", .x = 5, .y = 35, .w = 40, .h = 8},
        {.id = 13, .kind = K::ListBox, .x = 50, .y = 35, .w = 60, .h = 30, .items = {"one"}},
        {.id = 14, .kind = K::StaticBitmap, .x = 5, .y = 70, .w = 20, .h = 20, .bitmap = 104,
         .name = "Fan site"},
        {.id = 15, .kind = K::PushButton, .text = "&Go", .x = 120, .y = 70, .w = 40, .h = 14},
        // A label before a button names nothing: the button has its own text.
        {.kind = K::StaticText, .text = "Not a name", .x = 5, .y = 90, .w = 40, .h = 8},
        {.id = 16, .kind = K::CheckBox, .text = "Hardcore", .x = 50, .y = 90, .w = 60, .h = 8},
    };
    CDialog dialog(t);
    ASSERT_TRUE(dialog.Create());

    const std::pair<int, const char*> names[] = {
        {10, "Level"}, {11, "Level, Max"}, {12, "Class"}, {13, "Skills"},
        {14, "Fan site"}, {15, "Go"}, {16, "Hardcore"},
    };
    for (const auto& [id, name] : names)
        EXPECT_EQ(NameOf(dialog.Control(id)).toStdString(), name) << id;

    // The label is the control's buddy, also when the control carries its own name.
    const QList<QLabel*> labels = Client(dialog)->findChildren<QLabel*>();
    const auto buddyOf = [&](const QString& text) -> QWidget* {
        for (QLabel* label : labels)
            if (label->text() == text) return label->buddy();
        return nullptr;
    };
    EXPECT_EQ(buddyOf(QStringLiteral("&Level")), dialog.Control(10));
    EXPECT_EQ(buddyOf(QStringLiteral("Class")), dialog.Control(12));
    EXPECT_EQ(buddyOf(QStringLiteral("Not a name")), nullptr);
    EXPECT_TRUE(dialog.Control(16)->accessibleName().isEmpty());

    // The dropped list takes the focus while it is open, under the drop-down's name.
    Show(dialog);
    auto* classes = qobject_cast<QComboBox*>(dialog.Control(12));
    ASSERT_NE(classes, nullptr);
    classes->showPopup();
    EXPECT_EQ(NameOf(classes->view()).toStdString(), "Class");
    classes->hidePopup();
}

}  // namespace
}  // namespace kestrune::test
