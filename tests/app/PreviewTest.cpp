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
    ASSERT_EQ(refused.size(), 4);
    EXPECT_EQ(refused[0], "Broken.d2s");
    EXPECT_EQ(refused[1], Saved(broken));
    EXPECT_TRUE(refused[3].startsWith("It cannot be opened: ")) << refused[3].toStdString();
    EXPECT_GT(refused[3].size(), QString("It cannot be opened: ").size());
    // A name typed for a file that is not there: the reason the read gives.
    const QStringList missing = PreviewLines(kLoad, m_saves / "Nobody.d2s");
    ASSERT_EQ(missing.size(), 3);
    EXPECT_TRUE(missing[2].startsWith("It cannot be opened: ")) << missing[2].toStdString();
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();  // a preview asks nothing
}

TEST_F(PreviewTest, TheRestoreDialogsPreviewWarnsOfABackupOfAnotherCharacter) {
    const fs::path hero = Load(Hero());
    const fs::path own = hero.string() + ".bak0001";
    fs::copy_file(hero, own);
    sample::SampleCharacter other = Hero();
    other.name = "Merlina";
    const fs::path renamed = hero.string() + ".bak0002";
    testfiles::WriteBytes(renamed, sample::BuildCharacterFile(other));

    const QStringList ownLines = PreviewLines(kRestoreBackup, own);
    EXPECT_EQ(services.files.requests.back().acceptLabel, "Restore");
    EXPECT_EQ(services.files.requests.back().title, "Restore backup");
    ASSERT_FALSE(ownLines.isEmpty());
    EXPECT_EQ(ownLines[0], "Hero.d2s.bak0001");  // its own character: no warning
    EXPECT_EQ(ownLines.back(), "It holds the same values as Hero.d2s.");

    const QStringList otherLines = PreviewLines(kRestoreBackup, renamed);
    ASSERT_GE(otherLines.size(), 3);
    EXPECT_EQ(otherLines[0], "Warning: this backup holds the character Merlina, not Hero.");
    EXPECT_EQ(otherLines[1], "Hero.d2s.bak0002");
    EXPECT_EQ(otherLines[2], "Name: Merlina");
}

}  // namespace
}  // namespace kestrune::test
