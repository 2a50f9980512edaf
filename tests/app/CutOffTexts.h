#pragma once
// What a window shows cut off, for the tests of the main window and of the dialogs.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <set>
#include <string>

#include "platform/ui/CDialog.h"
#include "tests/support/DialogProbes.h"

namespace kestrune::test {

// The texts of the window that do not fit their control: a label's text wrapped to its width,
// a button's or check box's text with the style's margins, a drop-down's longest entry.
inline std::set<std::string> CutOffTexts(const CDialog& dlg) {
    std::set<std::string> cut;
    for (QWidget* widget : Client(dlg)->findChildren<QWidget*>()) {
        if (widget->isHidden()) continue;
        const std::string what = std::string(widget->metaObject()->className()) + " " +
                                 std::to_string(dlg.ControlId(widget)) + " " + widget->accessibleName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty()) continue;
            const QRect needed = QFontMetrics(label->font()).boundingRect(
                QRect(0, 0, label->width(), 100000), int(Qt::TextWordWrap), label->text());
            if (needed.width() > label->width() || needed.height() > label->height())
                cut.insert(what + " '" + label->text().toStdString() + "'");
        } else if (qobject_cast<QPushButton*>(widget) || qobject_cast<QCheckBox*>(widget) ||
                   qobject_cast<QComboBox*>(widget)) {
            if (widget->sizeHint().width() > widget->width()) cut.insert(what);
        }
    }
    return cut;
}

}  // namespace kestrune::test
