/*
 * Moves values between a dialog's controls and a table of fields, in the direction fixed at
 * construction. Showing asks ShowField what each field looks like and writes that to its control;
 * saving hands the table and a ControlReader to TakeValues and reports the failure it returns. A
 * failure is never reset, so each pass needs a new DataExchange.
 */
#include "platform/ui/DataExchange.h"

#include "platform/ui/CDialog.h"

namespace kestrune {
namespace {

// In Latin-1 each byte is one character: 0xE9 becomes é, which UTF-8 stores as two bytes.
QString ToQString(const std::string& text, TextCoding coding) {
    if (coding == TextCoding::Utf8) return QString::fromStdString(text);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Characters outside Latin-1 are lost in that coding.
std::string FromQString(const QString& text, TextCoding coding) {
    const QByteArray bytes = coding == TextCoding::Utf8 ? text.toUtf8() : text.toLatin1();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

}  // namespace

DataExchange::DataExchange(CDialog& dialog, bool saveAndValidate)
    : m_dialog(dialog), m_saving(saveAndValidate) {}

// The focus moves after the message box, so that it ends on the refused control.
void DataExchange::Fail(int id, const QString& message) {
    m_dialog.MessageBox(message, ApplicationCaption(), MessageIcon::Exclamation,
                        MessageButtons::Ok);
    m_dialog.FocusRefused(id);
    m_failed = true;
}

void DataExchange::Show(const ExchangeField& field) {
    const ShownControl shown = ShowField(field);
    switch (shown.control) {
    case ShownControl::Control::Edit:
        // The limit is set before the text, so it already holds when the text arrives.
        if (shown.textLimit) m_dialog.SetTextLimit(field.controlId, *shown.textLimit);
        m_dialog.SetText(field.controlId, ToQString(shown.text, shown.coding));
        break;
    case ShownControl::Control::CheckBox:
        m_dialog.SetCheck(field.controlId, shown.state);
        break;
    case ShownControl::Control::List:
        m_dialog.SetSelectedIndex(field.controlId, shown.state);
        break;
    }
}

ControlReader ReadControls(CDialog& dialog) {
    ControlReader controls;
    controls.text = [&dialog](int id, TextCoding coding) { return FromQString(dialog.Text(id), coding); };
    // A state other than 1 reads as unchecked.
    controls.checked = [&dialog](int id) { return dialog.Check(id) == 1; };
    controls.selectedIndex = [&dialog](int id) { return dialog.SelectedIndex(id); };
    return controls;
}

bool DataExchange::Exchange(std::span<const ExchangeField> table) {
    return Exchange(table, ReadControls(m_dialog));
}

bool DataExchange::Exchange(std::span<const ExchangeField> table, const ControlReader& controls) {
    // Tested before the direction, so a failed exchange neither shows nor saves.
    if (m_failed)
        return false;
    if (!m_saving) {
        for (const ExchangeField& field : table)
            Show(field);
        return true;
    }
    if (const auto failure = TakeValues(table, controls)) {
        Fail(failure->controlId, QString::fromStdString(failure->message));
        return false;
    }
    return true;
}

}  // namespace kestrune
