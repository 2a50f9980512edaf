/*
 * Turns one selected file into newline-joined text for a dialog's preview. Both public functions
 * start from the same line builder, which loads the file by the same road as the window's own
 * load, so a file refused there is refused here too. The backup preview goes on only when that
 * builder hands it a character, then adds a warning about a foreign name and the changes a restore
 * would make.
 */
#include "app/FilePreviews.h"

#include <QStringList>
#include <variant>

#include "app/CoreText.h"
#include "app/EditorTexts.h"
#include "editing/MainFields.h"
#include "saving/BackupListing.h"
#include "saving/FileTimeText.h"
#include "saving/LoadRoad.h"
#include "saving/RestoreBackup.h"
#include "saving/SaveNames.h"

namespace kestrune {

namespace {

namespace t = editor_texts;

QString Line(std::string_view label, const QString& value) { return QtText(label) + QStringLiteral(": ") + value; }

// The values that tell a character apart at a glance, by the field table's labels.
constexpr MainField kPreviewFields[] = {MainField::Name,     MainField::Class,      MainField::Level,
                                        MainField::Experience, MainField::Hardcore, MainField::GoldPerson,
                                        MainField::GoldStash};

// The file's name, the character it holds, when the file was saved, and why it is refused when
// it is; `held` receives the character when there is one.
QStringList CharacterLines(FileServices& files, const std::string& path, std::string_view refused,
                           CharacterState* held = nullptr) {
    QStringList lines{QString::fromStdString(FileNameOfPath(path))};
    QString saved;
    FileFacts facts;
    // The time is optional: when the facts cannot be read, `saved` stays empty and its line is
    // left out, while the preview goes on.
    if (files.ReadFileFacts(path, facts).ok())
        saved = Line(t::kLastSaved, QString::fromStdString(LocalTimeText(facts.modifiedSeconds)));
    // A refusal leaves `held` untouched, which is how the backup preview recognizes it.
    const auto refuse = [&](const std::string& reason) {
        if (!saved.isEmpty()) lines << saved;
        lines << QString() << QtText(refused).arg(QString::fromStdString(reason));
        return lines;
    };
    LoadedFile loaded = LoadCharacterFile(files, path);
    if (const auto failure = FailureOf(loaded)) return refuse(failure->text);
    CharacterState state = NewCharacterState();
    // The image can be taken out only because the failure was ruled out above. It fills a local
    // state, not the window's.
    ReadCharacter(state, std::get<CheckedImage>(std::move(loaded)));
    for (const MainField field : kPreviewFields)
        lines << Line(FieldOf(field).label, QString::fromStdString(ShownValue(FieldOf(field), state)));
    if (!saved.isEmpty()) lines << saved;
    if (held) *held = std::move(state);
    return lines;
}

}  // namespace

QString CharacterPreviewText(FileServices& files, const std::string& path) {
    return CharacterLines(files, path, t::kCharacterNotLoadable).join(QLatin1Char('\n'));
}

QString BackupPreviewText(FileServices& files, const std::string& backupPath) {
    CharacterState held;
    QStringList lines = CharacterLines(files, backupPath, t::kBackupNotLoadable, &held);
    if (!held.loaded()) return lines.join(QLatin1Char('\n'));
    // A backup renamed by hand: restoring it puts that character under this one's name.
    const std::string owner = BackupCharacterName(backupPath);
    // Both names go into one arg() call, so a "%2" inside the first is not replaced by the second.
    // With Ann held under Bob's name, the warning reads "the character Ann, not Bob" and stands
    // above the file's name.
    if (!SameCharacterName(held.m_name, owner))
        lines.prepend(QtText(t::kBackupOfOtherCharacter)
                          .arg(QString::fromLatin1(held.m_name.data(), qsizetype(held.m_name.size())),
                               QString::fromStdString(owner)));

    const BackupEntry backup = DescribeBackup(files, backupPath);
    const QString character = QString::fromStdString(FileNameOfPath(backup.characterFile));
    lines << QString();
    // No value means the comparison could not be made; an empty list means it was made and found
    // no difference.
    if (!backup.changes) {
        lines << QtText(t::kRestoreChangesUnknown).arg(character, QString::fromStdString(backup.characterProblem));
    } else if (backup.changes->empty()) {
        lines << QtText(t::kRestoreChangesNothing).arg(character);
    } else {
        lines << QtText(t::kRestoreChanges).arg(character);
        for (const Change& change : *backup.changes) lines << QString::fromStdString(ChangeLine(change));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace kestrune
