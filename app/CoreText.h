#pragma once
// The core's texts (UTF-8) as the windows show them.
#include <QString>
#include <string_view>

namespace kestrune {

inline QString QtText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace kestrune
