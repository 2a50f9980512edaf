// The previews beside the file lists of the Open and Restore backup dialogs: the character a
// file holds, or why it would be refused; for a backup of another character, a warning first.
#include <sys/stat.h>

#include <QStringList>

#include "EditorTestSupport.h"
#include "saving/FileTimeText.h"

namespace kestrune::test {
namespace {

class PreviewTest : public EditorTest {
protected:
    // The preview the dialog that `command` opened would show for `path`.
    QStringList PreviewLines(int command, const fs::path& path) {
        services.files.QueueCancel();
        Click(Button(Dialog(), command));
        EXPECT_FALSE(services.files.requests.empty());
        if (services.files.requests.empty()) return {};
        const OpenFileRequest& request = services.files.requests.back();
        EXPECT_TRUE(bool(request.preview));
        return request.preview ? request.preview(QString::fromStdString(path.string())).split('\n') : QStringList();
    }

    static QString Saved(const fs::path& path) {
        struct stat facts {};
        EXPECT_EQ(stat(path.c_str(), &facts), 0) << path;
        return QString::fromStdString("Last saved: " + LocalTimeText(facts.st_mtime));
    }
};

sample::SampleCharacter Hero() {
    sample::SampleCharacter c = Plain("Hero", 12);
    c.classIndex = 3;  // Paladin
    c.status = 4;      // living hardcore
    c.experience = 30000;
    c.goldPerson = 1200;
    c.goldStash = 3400;
    return c;
}

TEST_F(PreviewTest, TheOpenDialogShowsTheCharacterOrWhyItWouldBeRefused) {
    Open();
    const fs::path hero = Write(Hero());
    EXPECT_EQ(PreviewLines(kLoad, hero),
              QStringList({"Hero.d2s", "Name: Hero", "Class: Paladin", "Level: 12", "Experience: 30000",
                           "Hardcore Mode: Living Hardcore", "Gold on person: 1200", "Gold in stash: 3400",
                           Saved(hero)}));
    EXPECT_EQ(services.files.requests.back().previewName, "Selected character");

    const fs::path broken = m_saves / "Broken.d2s";
    testfiles::WriteBytes(broken, {1, 2, 3});
    const QStringList refused = PreviewLines(kLoad, broken);
    ASSERT_EQ(refused.size(), 3);
    EXPECT_EQ(refused[0], "Broken.d2s");
    EXPECT_TRUE(refused[2].startsWith("It cannot be opened: ")) << refused[2].toStdString();
    EXPECT_GT(refused[2].size(), QString("It cannot be opened: ").size());
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();  // a preview asks nothing
}

TEST_F(PreviewTest, TheRestoreDialogsPreviewWarnsOfABackupOfAnotherCharacter) {
    const fs::path hero = Load(Hero());
    sample::SampleCharacter older = Hero();
    older.level = 10;
    older.experience = 20000;
    const fs::path own = hero.string() + ".bak0001";
    testfiles::WriteBytes(own, sample::BuildCharacterFile(older));
    sample::SampleCharacter other = Hero();
    other.name = "Merlina";
    const fs::path renamed = hero.string() + ".bak0002";
    testfiles::WriteBytes(renamed, sample::BuildCharacterFile(other));

    const QStringList ownLines = PreviewLines(kRestoreBackup, own);
    EXPECT_EQ(services.files.requests.back().acceptLabel, "Restore");
    EXPECT_EQ(services.files.requests.back().title, "Restore backup");
    ASSERT_GE(ownLines.size(), 12);
    EXPECT_EQ(ownLines.mid(0, 4), QStringList({"Hero.d2s.bak0001", "Name: Hero", "Class: Paladin", "Level: 10"}));
    EXPECT_EQ(ownLines[8], Saved(own));
    EXPECT_EQ(ownLines[10], "Restoring it changes Hero.d2s:");
    EXPECT_TRUE(ownLines.contains("Level: 12 -> 10")) << ownLines.join('|').toStdString();

    const QStringList otherLines = PreviewLines(kRestoreBackup, renamed);
    ASSERT_GE(otherLines.size(), 3);
    EXPECT_EQ(otherLines[0], "Warning: this backup holds the character Merlina, not Hero.");
    EXPECT_EQ(otherLines[1], "Hero.d2s.bak0002");
    EXPECT_EQ(otherLines[2], "Name: Merlina");

    const fs::path broken = hero.string() + ".bak0003";
    testfiles::WriteBytes(broken, {1, 2, 3});
    const QStringList brokenLines = PreviewLines(kRestoreBackup, broken);
    ASSERT_EQ(brokenLines.size(), 3);
    EXPECT_TRUE(brokenLines[2].startsWith("It cannot be restored: ")) << brokenLines[2].toStdString();
}

}  // namespace
}  // namespace kestrune::test
