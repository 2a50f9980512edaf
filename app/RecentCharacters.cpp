/*
 * Keeps the recent paths under one settings key. Remembering a path reads the stored list,
 * reorders it and writes it back whole; no copy is held between calls.
 */
#include "app/RecentCharacters.h"

#include <QSettings>

namespace kestrune {

namespace {

constexpr char kKey[] = "recentCharacters";

// Fixed names, so that the list stays where it is whatever the program is called.
QSettings Settings() { return QSettings(QStringLiteral("kestrune"), QStringLiteral("kestrune")); }

}  // namespace

QStringList WithRecentCharacter(QStringList list, const QString& path) {
    // Removing first avoids duplicates: C added to A, B, C gives C, A, B. A new path on a full
    // list drops the oldest.
    list.removeAll(path);
    list.prepend(path);
    if (list.size() > kRecentCharacterCount) list.resize(kRecentCharacterCount);
    return list;
}

QStringList RecentCharacters() {
    QStringList list = Settings().value(QLatin1String(kKey)).toStringList();
    // The stored list may come from outside this code, so blanks and excess entries are dropped on
    // reading too.
    list.removeAll(QString());
    if (list.size() > kRecentCharacterCount) list.resize(kRecentCharacterCount);
    return list;
}

void RememberRecentCharacter(const QString& path) {
    QSettings settings = Settings();
    settings.setValue(QLatin1String(kKey), WithRecentCharacter(RecentCharacters(), path));
}

void ForgetRecentCharacters() {
    QSettings settings = Settings();
    settings.remove(QLatin1String(kKey));
}

}  // namespace kestrune
