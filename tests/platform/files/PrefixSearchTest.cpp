// The search over a fake home with a prefix of every kind, good and broken.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/files/PrefixSearch.h"
#include "platform/files/WineRegistry.h"
#include "tests/support/FakeHome.h"
#include "tests/support/TempFolder.h"

namespace kestrune::platformtest {
namespace {

using testfiles::MakeGoodPrefix;
using testfiles::WriteText;

// Uses the temporary folder as the home to search, so each test decides exactly which prefixes
// exist there.
class PrefixSearch : public TempFolderTest {
protected:
    // Resolved once, so that paths built from it can be compared as text even when the temporary
    // folder is reached through a link. fs::canonical throws on a missing path, so the base class
    // must have made dir_ before this member is initialised.
    fs::path home_ = fs::canonical(dir_);

    // Gives the first entry of that name, or null. The pointer leads into the caller's vector and
    // is good only while that vector lives unchanged.
    const FoundPrefix* Named(const std::vector<FoundPrefix>& found, const std::string& name) {
        const auto it = std::find_if(found.begin(), found.end(), [&](const FoundPrefix& p) { return p.name == name; });
        return it == found.end() ? nullptr : &*it;
    }
};

TEST_F(PrefixSearch, FindsThePrefixesOfEveryToolWithTheirSaveFolders) {
    // Lies outside the folders of the tools, so it is found only through the second argument of
    // FindWinePrefixes, the value of $WINEPREFIX.
    const fs::path outside = home_ / "elsewhere/game";
    MakeGoodPrefix(outside);
    MakeGoodPrefix(home_ / ".wine");
    MakeGoodPrefix(home_ / ".local/share/wineprefixes/d2", true);
    // A Lutris game whose prefix lies in ~/Games: found through its game file, listed once.
    MakeGoodPrefix(home_ / "Games/diablo-ii");
    WriteText(home_ / ".config/lutris/games/diablo-ii-1700000000.yml",
              "game:\n  exe: ~/Games/diablo-ii/drive_c/Diablo II/Game.exe\n  prefix: ~/Games/diablo-ii\nname: Diablo II\n");
    // Two bottles of the same name in different places are two prefixes; only the label before the
    // colon tells them apart in the list.
    MakeGoodPrefix(home_ / ".local/share/bottles/bottles/Diablo");
    MakeGoodPrefix(home_ / ".var/app/com.usebottles.bottles/data/bottles/bottles/Diablo");
    MakeGoodPrefix(home_ / ".PlayOnLinux/wineprefix/DiabloII");
    MakeGoodPrefix(home_ / ".local/share/Steam/steamapps/compatdata/2536520/pfx");
    // Steam's usual link: the same compatdata reached twice.
    fs::create_directories(home_ / ".steam");
    fs::create_directory_symlink(home_ / ".local/share/Steam", home_ / ".steam/steam");

    const std::vector<FoundPrefix> found = FindWinePrefixes(home_.string(), outside.string());
    std::vector<std::string> names;
    for (const FoundPrefix& p : found) {
        names.push_back(p.name);
        EXPECT_EQ(p.problem, "") << p.name;
        // Compares the folders themselves rather than their spelling, since a save folder may be
        // written in more than one way.
        EXPECT_TRUE(fs::equivalent(p.saveFolder, testfiles::SaveFolderIn(p.path))) << p.name << ": " << p.saveFolder;
    }
    // The order is part of the expectation: the variable first, then the tools one after another.
    // The indices below rely on it.
    EXPECT_EQ(names, (std::vector<std::string>{"WINEPREFIX: game", "Wine: .wine", "Wine: d2", "Lutris: diablo-ii",
                                               "Bottles: Diablo", "Bottles (Flatpak): Diablo", "PlayOnLinux: DiabloII",
                                               "Proton: 2536520"}));
    ASSERT_EQ(found.size(), names.size());
    EXPECT_EQ(found[0].source, PrefixSource::WinePrefixVariable);
    // The origin says where the prefix was learned of, here the game file, while the path is that
    // file's prefix line with ~ replaced by the home.
    EXPECT_EQ(found[3].origin, (home_ / ".config/lutris/games/diablo-ii-1700000000.yml").string());
    EXPECT_EQ(found[3].path, (home_ / "Games/diablo-ii").string());
    // Of the two ways to the same compatdata, the one through the link is kept.
    EXPECT_EQ(found[7].origin, (home_ / ".steam/steam/steamapps/compatdata").string());
    EXPECT_EQ(found[2].lookup.hive, (home_ / ".local/share/wineprefixes/d2/system.reg").string());
}

TEST_F(PrefixSearch, APrefixThatCannotBeReadIsListedWithWhyAndPassedOver) {
    const fs::path prefixes = home_ / ".local/share/wineprefixes";
    MakeGoodPrefix(prefixes / "good");
    fs::create_directories(prefixes / "no-registry/drive_c");
    // The length is given because the zero bytes would end a plain C string: 4 + 3 + 2 + 7 = 16.
    // The literal is split after \x7f because the E that follows is a hex digit and would be taken
    // into the escape.
    WriteText(prefixes / "broken/system.reg", std::string("\x7f" "ELF\x02\x01\x01\0\0garbage", 16));
    // Both calls make the same text, so the position found in one fits the other. With the eight
    // letters of the vendor's name replaced, the hive is readable but lacks the key searched for.
    WriteText(prefixes / "other-game/system.reg", testfiles::GameHive("").replace(
        testfiles::GameHive("").find("Blizzard"), 8, "Another"));
    WriteText(prefixes / "no-value/system.reg", testfiles::GameHive(""));
    // The registry is in order here, but the folder it names was never made, so the search fails
    // only at its last step.
    WriteText(prefixes / "missing-folder/system.reg", testfiles::GameHive(testfiles::kWindowsSavePath));
    fs::create_directories(prefixes / "registry-folder/system.reg");
    fs::create_directories(prefixes / "registry-pipe");
    // Nobody writes to this pipe, so the search must see that it is no regular file instead of
    // waiting on it.
    ASSERT_EQ(::mkfifo((prefixes / "registry-pipe/system.reg").c_str(), 0600), 0);
    // Each link names the other, so following either one never arrives; both are expected in the
    // list with that error.
    fs::create_directory_symlink("loop-b", prefixes / "loop-a");
    fs::create_directory_symlink("loop-a", prefixes / "loop-b");
    fs::create_directory_symlink(home_ / "gone", prefixes / "dangling");
    // Lutris game files that name no prefix, or one that is not there.
    WriteText(home_ / ".config/lutris/games/native.yml", "game:\n  exe: /usr/games/native\nname: Native\n");
    // A relative prefix is not taken up, so this file adds no entry, just like the one that has no
    // prefix line.
    WriteText(home_ / ".config/lutris/games/relative.yml", "game:\n  prefix: Games/relative\n");
    // Listed as "Lutris: prefix", after the last part of the path.
    WriteText(home_ / ".config/lutris/games/removed.yml", "game:\n  prefix: /nonexistent/prefix\n");
    // A missing $WINEPREFIX is still the prefix asked about.
    const std::vector<FoundPrefix> found = FindWinePrefixes(home_.string(), (home_ / "no-such-prefix").string());

    const struct {
        const char* name;
        const char* problem;
    } cases[] = {
        {"WINEPREFIX: no-such-prefix", "No such file or directory"},
        {"Wine: broken", "is not a Wine registry file"},
        {"Wine: dangling", "No such file or directory"},
        {"Wine: loop-a", "Too many levels of symbolic links"},
        {"Wine: loop-b", "Too many levels of symbolic links"},
        {"Wine: missing-folder", "Saved Games/Diablo II/ cannot be read: No such file or directory"},
        {"Wine: no-registry", "no-registry/system.reg: No such file or directory"},
        {"Wine: no-value", "has no value \"Save Path\""},
        {"Wine: other-game", "has no key Software\\Blizzard Entertainment\\Diablo II"},
        {"Wine: registry-folder", "system.reg: Is a directory"},
        {"Wine: registry-pipe", "system.reg: not a regular file"},
        {"Lutris: prefix", "No such file or directory"},
    };
    for (const auto& c : cases) {
        const FoundPrefix* prefix = Named(found, c.name);
        ASSERT_NE(prefix, nullptr) << c.name;
        EXPECT_EQ(prefix->saveFolder, "") << c.name;
        // Only a part of the message is compared, because the full text may also hold paths that
        // differ from run to run.
        EXPECT_NE(prefix->problem.find(c.problem), std::string::npos) << c.name << ": " << prefix->problem;
    }
    ASSERT_NE(Named(found, "Wine: good"), nullptr);
    EXPECT_NE(Named(found, "Wine: good")->saveFolder, "");
    // Twelve broken prefixes and the good one make 13, so an entry for native.yml or relative.yml
    // would show up here.
    EXPECT_EQ(found.size(), std::size(cases) + 1) << "the Lutris files without a prefix name none";
}

TEST_F(PrefixSearch, AFolderWithoutPermissionIsPassedOver) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    const fs::path prefixes = home_ / ".local/share/wineprefixes";
    MakeGoodPrefix(prefixes / "locked");
    MakeGoodPrefix(home_ / ".PlayOnLinux/wineprefix/open");
    fs::permissions(prefixes / "locked", fs::perms::none);
    fs::create_directories(home_ / ".local/share/bottles");
    // A tool's folder that cannot be opened adds no entry, while a locked prefix is listed with
    // its problem; hence two entries below and not three.
    fs::permissions(home_ / ".local/share/bottles", fs::perms::none);

    const std::vector<FoundPrefix> found = FindWinePrefixes(home_.string(), "");
    // Permissions come back before the first check, since a failed ASSERT leaves the test at once
    // and the locked folders could then not be emptied.
    fs::permissions(prefixes / "locked", fs::perms::owner_all);
    fs::permissions(home_ / ".local/share/bottles", fs::perms::owner_all);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0].problem.find("Permission denied"), std::string::npos) << found[0].problem;
    EXPECT_EQ(found[1].name, "PlayOnLinux: open");
    EXPECT_NE(found[1].saveFolder, "");
}

TEST_F(PrefixSearch, AnEmptyHomeHasNoPrefix) {
    // An empty second argument stands for no $WINEPREFIX and adds nothing, whereas a path that
    // does not exist is listed with its problem.
    EXPECT_TRUE(FindWinePrefixes(home_.string(), "").empty());
}

}  // namespace
}  // namespace kestrune::platformtest
