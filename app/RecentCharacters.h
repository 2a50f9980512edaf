#pragma once
// The characters the window loaded last, newest first, kept between runs with QSettings in the
// standard place (~/.config/kestrune/kestrune.conf, under $XDG_CONFIG_HOME when it is set).
#include <QString>
#include <QStringList>

namespace kestrune {

inline constexpr qsizetype kRecentCharacterCount = 8;

// `list` with `path` first, once, and at most kRecentCharacterCount entries.
QStringList WithRecentCharacter(QStringList list, const QString& path);

QStringList RecentCharacters();
void RememberRecentCharacter(const QString& path);
void ForgetRecentCharacters();

}  // namespace kestrune
