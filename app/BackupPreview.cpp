/*
 * Builds the text for one backup entry as a list of lines, joined by newlines at the end. The file
 * name and time are in every result, while the character's values appear only when the entry holds
 * them. Which optional parts are set then decides the closing message.
 */
#include "app/BackupPreview.h"

#include <QStringList>

#include "app/EditorTexts.h"
#include "editing/MainFields.h"
#include "saving/FileTimeText.h"
#include "saving/SaveNames.h"
#include "tables/CharacterNames.h"

namespace kestrune {

namespace {

// Both values go in through one arg() call, so a "%1" inside a character's name stays text and is
// not taken for a placeholder.
QString Line(std::string_view label, const QString& value) {
    return QStringLiteral("%1: %2").arg(QLatin1String(label.data(), qsizetype(label.size())), value);
}

// A value's label from the field table.
std::string_view Label(MainField field) { return FieldOf(field).label; }

}  // namespace

QString BackupPreviewText(const BackupEntry& backup) {
    namespace t = editor_texts;
    const QString character = QString::fromStdString(FileNameOfPath(backup.characterFile));
    QStringList lines{QString::fromStdString(backup.fileName)};
    if (backup.holds) {
        const BackupHolds& h = *backup.holds;
        // An index past the end of the class table is shown as its plain number instead of being
        // looked up.
        const QString className = h.classIndex < kClassNames.size()
                                      ? QString::fromLatin1(kClassNames[h.classIndex].data(),
                                                            qsizetype(kClassNames[h.classIndex].size()))
                                      : QString::number(h.classIndex);
        lines << Line(Label(MainField::Name), QString::fromLatin1(h.name)) << Line(Label(MainField::Class), className)
              << Line(Label(MainField::Level), QString::number(h.level))
              << Line(Label(MainField::Experience), QString::number(h.experience));
    }
    lines << Line(t::kBackupTime, QString::fromStdString(LocalTimeText(backup.facts.modifiedSeconds))) << QString();
    // An absent changes means the comparison could not be made and gives the reason; an empty one
    // means restoring would alter nothing. Only a filled list adds a line per change.
    if (!backup.holds) {
        lines << QString::fromLatin1(t::kBackupNotLoadable).arg(QString::fromStdString(backup.problem));
    } else if (!backup.changes) {
        lines << QString::fromLatin1(t::kRestoreChangesUnknown).arg(character, QString::fromStdString(backup.characterProblem));
    } else if (backup.changes->empty()) {
        lines << QString::fromLatin1(t::kRestoreChangesNothing).arg(character);
    } else {
        lines << QString::fromLatin1(t::kRestoreChanges).arg(character);
        for (const Change& change : *backup.changes) lines << QString::fromStdString(ChangeLine(change));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace kestrune
