#pragma once
// The widgets of the controls that report nothing to their dialog, made from their template
// alone: one-line and multiline edits, static texts and pictures, group boxes. Internal to the
// dialog layer (the template builder places them).
#include <QRect>

#include "platform/ui/DialogTemplate.h"

class QWidget;

namespace kestrune {

QWidget* MakeLineEdit(const ControlTemplate& control, QWidget* parent);
QWidget* MakeTextEdit(const ControlTemplate& control, QWidget* parent);
QWidget* MakeStaticText(const ControlTemplate& control, QWidget* parent);
// A picture control takes its picture's size: `rect` becomes it.
QWidget* MakeStaticBitmap(const ControlTemplate& control, QRect& rect, QWidget* parent);
QWidget* MakeGroupBox(const ControlTemplate& control, QWidget* parent);

}  // namespace kestrune
