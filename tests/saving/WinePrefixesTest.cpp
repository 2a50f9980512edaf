// The places searched for Wine prefixes, their names, a Lutris game's prefix line, and the
// details of the registry questions: all without a disk.
#include <gtest/gtest.h>

#include "saving/RegistryDetails.h"
#include "saving/WinePrefixes.h"

namespace kestrune::savingtest {
namespace {

// The home folder and the variable's value are both arguments, so the expected lists hold whatever
// the environment of the machine running the test.
TEST(WinePrefixes, ThePlacesStartWithWineprefixWhenItIsSet) {
    // Each place becomes one "source folder" string, so a single vector comparison checks the
    // source names, the folders and their order together.
    const auto folders = [](const std::vector<PrefixPlace>& places) {
        std::vector<std::string> out;
        for (const PrefixPlace& p : places) out.push_back(std::string(PrefixSourceName(p.source)) + " " + p.folder);
        return out;
    };
    const std::vector<std::string> usual = {
        "Wine /h/.wine",
        "Wine /h/.local/share/wineprefixes",
        "Lutris /h/.config/lutris/games",
        "Lutris /h/Games",
        "Bottles /h/.local/share/bottles/bottles",
        "Bottles (Flatpak) /h/.var/app/com.usebottles.bottles/data/bottles/bottles",
        "PlayOnLinux /h/.PlayOnLinux/wineprefix",
        "Proton /h/.steam/steam/steamapps/compatdata",
        "Proton /h/.local/share/Steam/steamapps/compatdata",
    };
    EXPECT_EQ(folders(PrefixPlaces("/h", "")), usual);
    // A set variable adds one place at the front and leaves the usual nine behind it, in the same
    // order.
    std::vector<std::string> withVariable = usual;
    withVariable.insert(withVariable.begin(), "WINEPREFIX /opt/d2");
    EXPECT_EQ(folders(PrefixPlaces("/h", "/opt/d2")), withVariable);
    // With an empty home, no home-based place may be built, since "" + "/.wine" would point at the
    // root of the disk; only the variable's folder is left.
    EXPECT_EQ(folders(PrefixPlaces("", "/opt/d2")), std::vector<std::string>{"WINEPREFIX /opt/d2"});
}

TEST(WinePrefixes, APrefixIsNamedByItsToolAndFolder) {
    // The name normally ends in the last folder of the path. A trailing slash must not make that
    // part empty, Proton's closing "pfx" is passed over for the numbered folder above it, and "/"
    // has no last folder, so it stands for itself.
    const struct {
        PrefixSource source;
        const char* path;
        const char* name;
    } cases[] = {
        {PrefixSource::Lutris, "/h/Games/diablo-ii", "Lutris: diablo-ii"},
        {PrefixSource::Lutris, "/h/Games/diablo-ii/", "Lutris: diablo-ii"},
        {PrefixSource::Proton, "/h/.steam/steam/steamapps/compatdata/2536520/pfx", "Proton: 2536520"},
        {PrefixSource::BottlesFlatpak, "/x/bottles/Diablo", "Bottles (Flatpak): Diablo"},
        {PrefixSource::Wine, "/h/.wine", "Wine: .wine"},
        {PrefixSource::WinePrefixVariable, "/", "WINEPREFIX: /"},
    };
    for (const auto& c : cases) EXPECT_EQ(PrefixName(c.source, c.path), c.name) << c.path;

    // Three equal names go in: the first stays bare and the later ones are numbered from 2 in list
    // order.
    std::vector<FoundPrefix> found(3);
    for (FoundPrefix& p : found) p.name = "Lutris: d2";
    MakeNamesUnique(found);
    EXPECT_EQ(found[0].name, "Lutris: d2");
    EXPECT_EQ(found[1].name, "Lutris: d2 (2)");
    EXPECT_EQ(found[2].name, "Lutris: d2 (3)");
}

TEST(WinePrefixes, ALutrisGameNamesItsPrefixInItsGameSection) {
    // Single quotes double an inner quote ('' gives '), double quotes escape it with a backslash,
    // and a # starts a comment only after a space, so "/g/with#hash" survives whole. The leading ~
    // becomes the home passed below. A prefix outside the game section, a relative or empty one,
    // or an unclosed quote gives nullopt, which differs from an empty string.
    const struct {
        const char* yml;
        std::optional<std::string> prefix;
    } cases[] = {
        {"game:\n  exe: /g/d2/Game.exe\n  prefix: /g/d2\nname: Diablo II\n", "/g/d2"},
        {"name: D2\ngame:\r\n  prefix: '/g/it''s here'  \r\n", "/g/it's here"},
        {"game:\n  prefix: \"/g/quoted \\\"d2\\\"\"\n", "/g/quoted \"d2\""},
        {"game:\n  prefix: ~/Games/diablo-ii # the usual place\n", "/home/p/Games/diablo-ii"},
        {"game:\n  prefix: /g/with#hash\n", "/g/with#hash"},
        {"wine:\n  prefix: /not/the/game\ngame:\n  exe: x\n", std::nullopt},
        {"prefix: /top/level\n", std::nullopt},
        {"game:\n  prefix: Games/relative\n", std::nullopt},
        {"game:\n  prefix:\n", std::nullopt},
        {"game:\n  prefix: '/unterminated\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LutrisPrefix(c.yml, "/home/p"), c.prefix) << c.yml;
}

TEST(WinePrefixes, TheRegistryQuestionsSayWhereTheyLookedAndWhereElseToLook) {
    SavePathLookup lookup;
    lookup.prefix = "/home/p/.wine";
    lookup.hive = "/home/p/.wine/system.reg";
    lookup.keyReadable = true;
    lookup.miss = RegistryMiss::NoValue;
    FoundPrefix lutris;
    lutris.name = "Lutris: diablo-ii";
    lutris.saveFolder = "/home/p/Games/diablo-ii/drive_c/users/p/Saved Games/Diablo II/";
    // This prefix keeps its empty saveFolder, so the details must leave its name out.
    FoundPrefix none;
    none.name = "Wine: empty";

    const std::string details = RegistryQuestionDetails(lookup, {lutris, none});
    // Each part is searched for separately, which leaves the wording between them free; the line
    // breaks and the indent inside a part do count.
    for (const char* part : {"Wine prefix: /home/p/.wine\n", "Registry file read: /home/p/.wine/system.reg\n",
                             "Missing: the key Software\\Blizzard Entertainment\\Diablo II in /home/p/.wine/system.reg "
                             "has no value \"Save Path\"\n",
                             "WINEPREFIX", "sidebar",
                             "  Lutris: diablo-ii: /home/p/Games/diablo-ii/drive_c/users/p/Saved Games/Diablo II/\n"})
        EXPECT_NE(details.find(part), std::string::npos) << part << "\n" << details;
    EXPECT_EQ(details.find("Wine: empty"), std::string::npos) << "a prefix without a save folder is not offered";
    EXPECT_NE(RegistryQuestionDetails(lookup, {}).find("No save folder was found"), std::string::npos);

    const struct {
        RegistryMiss miss;
        const char* text;
    } misses[] = {
        {RegistryMiss::NoHive, "cannot read /home/p/.wine/system.reg: Permission denied"},
        {RegistryMiss::NotAHive, "/home/p/.wine/system.reg is not a Wine registry file"},
        {RegistryMiss::NoKey, "/home/p/.wine/system.reg has no key Software\\Blizzard Entertainment\\Diablo II"},
        {RegistryMiss::NotText, "\"Save Path\" in /home/p/.wine/system.reg is not text"},
        {RegistryMiss::TooLong, "is longer than 255 characters"},
        {RegistryMiss::None, ""},
    };
    // Only the NoHive row expects this reason in its text; prefix and hive keep their values from
    // above for all rows.
    lookup.hiveReason = "Permission denied";
    for (const auto& m : misses) {
        lookup.miss = m.miss;
        const std::string text = RegistryMissText(lookup);
        EXPECT_NE(text.find(m.text), std::string::npos) << text;
        // Finding "" succeeds in any text, so for the None row this line is the real check; for
        // the other rows it demands some text.
        EXPECT_EQ(text.empty(), m.miss == RegistryMiss::None);
    }
}

}  // namespace
}  // namespace kestrune::savingtest
