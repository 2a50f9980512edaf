#include "platform/ui/DataExchange.h"

#include <optional>
#include <string_view>

#include "editing/NumberParsing.h"
#include "editing/ValueExchange.h"
#include "platform/ui/CDialog.h"

namespace kestrune {
namespace {

QString RangeText(long long min, long long max) {
    return QString::fromLatin1(kMessageRange).arg(QString::number(min), QString::number(max));
}

// Digits and blanks are Latin-1; anything else fails the parse anyway.
std::string Latin1(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace

DataExchange::DataExchange(CDialog& dialog, bool saveAndValidate)
    : m_dialog(dialog), m_saving(saveAndValidate) {}

void DataExchange::Fail(int id, const QString& message) {
    m_dialog.MessageBox(message, ApplicationCaption(), MessageIcon::Exclamation,
                        MessageButtons::Ok);
    m_dialog.SetFocusTo(id);
    m_dialog.SelectAllText(id);
    m_failed = true;
}

bool DataExchange::Text(int id, QString& value, int maxLength) {
    if (!Active())
        return false;
    if (!m_saving) {
        m_dialog.SetText(id, value);
        if (maxLength > 0)
            m_dialog.SetTextLimit(id, maxLength);
        return true;
    }
    value = m_dialog.Text(id);
    if (maxLength > 0 && value.size() > maxLength) {
        Fail(id, QString::fromLatin1(kMessageTextLength).arg(maxLength));
        return false;
    }
    return true;
}

bool DataExchange::Text(int id, std::string& value, int maxLength) {
    if (!Active())
        return false;
    QString text = QString::fromLatin1(value.data(), qsizetype(value.size()));
    const bool ok = Text(id, text, maxLength);
    if (m_saving) {  // taken also when too long, as the QString form does
        const QByteArray bytes = text.toLatin1();
        value.assign(bytes.constData(), std::size_t(bytes.size()));
    }
    return ok;
}

template <typename T, typename Parse>
bool DataExchange::Number(int id, T& value, Parse parse, const char* message) {
    if (!Active())
        return false;
    if (!m_saving) {
        m_dialog.SetText(id, QString::number(value));
        return true;
    }
    const std::optional<T> number = parse(Latin1(m_dialog.Text(id)));
    if (!number) {
        Fail(id, QString::fromLatin1(message));
        return false;
    }
    value = *number;
    return true;
}

template <typename T>
bool DataExchange::Within(int id, T value, T min, T max) {
    if (m_saving && (value < min || value > max)) {
        Fail(id, RangeText(min, max));
        return false;
    }
    return true;
}

bool DataExchange::Unsigned32(int id, std::uint32_t& value) {
    return Number(id, value, ParseUnsigned32, kMessagePositiveInteger);
}

bool DataExchange::Unsigned32Range(int id, std::uint32_t& value, std::uint32_t min,
                                   std::uint32_t max) {
    return Unsigned32(id, value) && Within(id, value, min, max);
}

bool DataExchange::Unsigned8(int id, std::uint8_t& value) {
    const auto parse = [](std::string_view text) -> std::optional<std::uint8_t> {
        const auto number = ParseUnsignedNumber(text);
        if (!number || *number > 255)
            return std::nullopt;
        return std::uint8_t(*number);
    };
    return Number(id, value, parse, kMessageByte);
}

bool DataExchange::Unsigned8Range(int id, std::uint8_t& value, std::uint8_t min,
                                  std::uint8_t max) {
    return Unsigned8(id, value) && Within(id, value, min, max);
}

bool DataExchange::Int(int id, int& value) { return Number(id, value, ParseSignedInt, kMessageInteger); }

bool DataExchange::IntRange(int id, int& value, int min, int max) {
    return Int(id, value) && Within(id, value, min, max);
}

bool DataExchange::Check(int id, int& value) {
    if (!Active())
        return false;
    if (m_saving)
        value = m_dialog.Check(id);
    else
        m_dialog.SetCheck(id, value >= 0 && value <= 2 ? value : 0);
    return true;
}

bool DataExchange::Check(int id, std::uint32_t& value) {
    int state = value <= 2 ? int(value) : 0;
    const bool ok = Check(id, state);
    if (m_saving && ok)
        value = std::uint32_t(state);
    return ok;
}

bool DataExchange::ListIndex(int id, int& value) {
    if (!Active())
        return false;
    if (m_saving)
        value = m_dialog.SelectedIndex(id);
    else
        m_dialog.SetSelectedIndex(id, value);
    return true;
}

}  // namespace kestrune
