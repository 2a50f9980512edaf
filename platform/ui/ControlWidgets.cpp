/*
 * Makes a dialog's plain widgets, each from one control template and owned by the parent it is
 * given. Style bits and the text limit become Qt settings here; id, geometry and event filter are
 * set by the builder afterwards. The picture maker may change the caller's rectangle, so geometry
 * must be applied after it returns.
 */
#include "platform/ui/ControlWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>
#include <algorithm>

#include "platform/ui/ResourceImages.h"

namespace kestrune {
namespace {

// The digits 0 to 9 and nothing else, as a regular expression [0-9]* would take them, without
// compiling one for every such edit before the first paint.
class DigitsOnlyValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Empty text is Acceptable, so the field can be cleared; "12a" is Invalid, so the edit refuses
    // that keystroke.
    State validate(QString& text, int&) const override {
        const bool digits = std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
        return digits ? Acceptable : Invalid;
    }
};

}  // namespace

QWidget* MakeLineEdit(const ControlTemplate& c, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromStdString(c.text), parent);
    edit->setReadOnly(c.styles & kReadOnly);
    // Zero or less keeps Qt's own limit; a limit of 3 also cuts a template text "12345" to "123".
    if (c.textLimit > 0)
        edit->setMaxLength(c.textLimit);
    if (c.styles & kDigitsOnly)
        edit->setValidator(new DigitsOnlyValidator(edit));
    return edit;
}

QWidget* MakeTextEdit(const ControlTemplate& c, QWidget* parent) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setPlainText(QString::fromStdString(c.text));
    edit->setReadOnly(c.styles & kReadOnly);
    // Tab moves on to the next control instead of typing a tab character.
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode((c.styles & kHorizontalScroll) ? QPlainTextEdit::NoWrap
                                                         : QPlainTextEdit::WidgetWidth);
    return edit;
}

QWidget* MakeStaticText(const ControlTemplate& c, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Keeps text that looks like markup from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromStdString(c.text));
    label->setWordWrap(true);
    label->setAlignment(((c.styles & kCentred) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return label;
}

QWidget* MakeStaticBitmap(const ControlTemplate& c, QRect& rect, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QPixmap picture = LoadBitmap(c.bitmap);
    // Without a picture the label stays empty and keeps the template's size.
    if (!picture.isNull()) {
        label->setPixmap(picture);
        rect.setSize(picture.deviceIndependentSize().toSize());  // a 2x copy takes the place of one
    }
    return label;
}

QWidget* MakeGroupBox(const ControlTemplate& c, QWidget* parent) {
    auto* box = new QGroupBox(QString::fromStdString(c.text), parent);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

}  // namespace kestrune
