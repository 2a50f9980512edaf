/*
 * Reaches each control by looking its ID up in the list the built window supplied, then casting
 * the widget to the kind the call needs. A missing ID gives a null widget, and the casts turn null
 * or a wrong kind into null, so one test covers both cases. Methods that can move a selection
 * first open a SelectingScope, because Qt sends its change signals during the call and Selecting()
 * must already be true then.
 */
#include "platform/ui/DialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace kestrune {

// The header spells the role as a plain number; the build stops here if it ever differs from Qt's.
static_assert(kItemDataRole == Qt::UserRole);

// Marks a program-made selection change for as long as it runs.
struct DialogControls::SelectingScope {
    // A counter rather than a flag, so that the end of a nested scope leaves the outer one still
    // marked.
    explicit SelectingScope(DialogControls& controls) : m_counter(controls.m_selecting) { ++m_counter; }
    ~SelectingScope() { --m_counter; }
    int& m_counter;
};

const DialogControl* DialogControls::Find(int id) const {
    // Several labels may share kUnusedId, so it must not find the first of them. For any other ID
    // used twice, the earlier control in template order is found.
    if (id == kUnusedId)
        return nullptr;
    for (const DialogControl& control : m_controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

QWidget* DialogControls::Control(int id) const {
    const auto* control = Find(id);
    return control ? control->widget : nullptr;
}

int DialogControls::ControlId(const QWidget* widget) const {
    for (const auto& control : m_controls)
        if (control.widget == widget)
            return control.id;
    return kUnusedId;
}

QComboBox* DialogControls::DropDown(int id) const { return qobject_cast<QComboBox*>(Control(id)); }
QLabel* DialogControls::Static(int id) const { return qobject_cast<QLabel*>(Control(id)); }

void DialogControls::SetText(int id, const QString& text) {
    QWidget* w = Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // An edit whose whole text is selected keeps it so when the program puts a text in:
        // a value just refused stays ready to be typed over when a handler shows the values
        // again after the exchange refused it.
        const bool wholeSelected = edit->hasSelectedText() && edit->selectedText() == edit->text();
        edit->setText(text);
        // setText drops the selection, which is why the test comes before it. An empty edit has no
        // selected text and so is not selected again.
        if (wholeSelected)
            edit->selectAll();
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(w))
        multi->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(w))
        box->setTitle(text);
}

QString DialogControls::Text(int id) const {
    QWidget* w = Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    // Undoes the conversion in SetText: "a\r\nb" is stored as "a\nb" and comes back with its
    // "\r\n".
    if (auto* multi = qobject_cast<QPlainTextEdit*>(w))
        return multi->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    // With no entry selected the answer is an empty text, as for a list box below.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentIndex() >= 0 ? combo->currentText() : QString();
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        const int index = SelectedIndex(id);
        return index >= 0 ? list->item(index)->text() : QString();
    }
    return {};
}

void DialogControls::EnableControl(int id, bool enable) {
    if (QWidget* w = Control(id))
        w->setEnabled(enable);
}

void DialogControls::FocusRefused(int id) {
    QWidget* w = Control(id);
    if (!w)
        return;
    // The focus moves first and the selection follows, so whatever the focus change does to the
    // selection, the whole text ends up selected.
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->selectAll();
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(w))
        multi->selectAll();
}

void DialogControls::SetTextLimit(int id, int limit) {
    // 32767 is QLineEdit's own default length. A limit below the present length cuts the text at
    // once; multiline edits are left alone.
    if (auto* edit = qobject_cast<QLineEdit*>(Control(id)))
        edit->setMaxLength(limit > 0 ? limit : 32767);
}

void DialogControls::SetControlFont(int id, const QFont& font) {
    if (QWidget* w = Control(id))
        w->setFont(font);
}

void DialogControls::SetAccessibleName(int id, const QString& name, int labelId) {
    QWidget* w = Control(id);
    if (!w)
        return;
    w->setAccessibleName(name);
    // The default labelId is kUnusedId, which finds no control, so an existing buddy stays
    // untouched.
    if (QLabel* label = Static(labelId))
        label->setBuddy(w);
}

void DialogControls::SetCheck(int id, int state) {
    auto* box = qobject_cast<QCheckBox*>(Control(id));
    if (!box)
        return;
    if (state == 2) {
        // Qt makes the box tristate by itself when it is given this state.
        box->setCheckState(Qt::PartiallyChecked);
    } else {
        // Ends a tristate left by an earlier state 2; otherwise the user's clicks could cycle back
        // to indeterminate. States other than 1 and 2 count as unchecked.
        box->setTristate(false);
        box->setCheckState(state == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

int DialogControls::Check(int id) const {
    auto* box = qobject_cast<QCheckBox*>(Control(id));
    if (!box)
        return 0;
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

int DialogControls::AddString(int id, const QString& text) {
    const SelectingScope selecting(*this);
    QWidget* w = Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // Qt makes the first entry added to an empty combo box current. The old index is kept so
        // that -1 can be put back; a selection already there is not disturbed.
        const int selected = combo->currentIndex();
        combo->addItem(text);
        if (selected < 0)
            combo->setCurrentIndex(-1);  // adding never selects
        return combo->count() - 1;
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        list->addItem(text);
        return list->count() - 1;
    }
    return -1;
}

void DialogControls::ResetContent(int id) {
    // Clearing drops the selection, which Qt signals as a change, so it runs inside the scope.
    const SelectingScope selecting(*this);
    QWidget* w = Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->clear();
    else if (auto* list = qobject_cast<QListWidget*>(w))
        list->clear();
}

int DialogControls::ItemCount(int id) const {
    QWidget* w = Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->count();
    if (auto* list = qobject_cast<QListWidget*>(w))
        return list->count();
    return 0;
}

void DialogControls::SetItemData(int id, int index, std::uint32_t data) {
    QWidget* w = Control(id);
    const QVariant value = QVariant::fromValue<quint32>(data);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // Indexes run from 0 to count - 1; others are ignored. For a list this also guards item(),
        // which gives null out of range.
        if (index >= 0 && index < combo->count())
            combo->setItemData(index, value, kItemDataRole);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        if (index >= 0 && index < list->count())
            list->item(index)->setData(kItemDataRole, value);
    }
}

int DialogControls::SelectedIndex(int id) const {
    QWidget* w = Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        // Asks for the selected items, not the current row, since a list can have a current row
        // that is not selected.
        const auto selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.front());
    }
    return -1;
}

void DialogControls::SetSelectedIndex(int id, int index) {
    const SelectingScope selecting(*this);
    QWidget* w = Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // With 3 entries, 0 to 2 select one, while 3 or -1 leaves none selected.
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        if (index >= 0 && index < list->count()) {
            list->setCurrentRow(index);
        } else {
            // Selection and current row are separate in a list, so both are cleared.
            list->clearSelection();
            list->setCurrentRow(-1);
        }
    }
}

}  // namespace kestrune
