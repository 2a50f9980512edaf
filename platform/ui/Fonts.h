#pragma once
// Fonts by face name and point size. A face that is not installed falls back to a similar one
// (fontconfig). A face written "Name Bold" means face Name, bold weight.
#include <QFont>
#include <QString>

namespace kestrune {

QFont MakeFont(const QString& face, int pointSize);

}  // namespace kestrune
