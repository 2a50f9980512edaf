// kestrune-cli show: the loaded values, readable and as JSON.
#include "CliRunner.h"

#include <algorithm>

#include "tests/support/Fixtures.h"
#include "charfile/CharacterLayout.h"
#include "tables/ExperienceTable.h"

namespace kestrune::clitest {
namespace {

using sample::SampleCharacter;

// Adds nothing to CliTest. googletest makes a new fixture object for each test, so no member
// carries over from one test to the next.
class ShowCommand : public CliTest {};

// A file that needs every load rule: an unlisted mask byte, values to clamp, a status byte
// with extra bits, a name with a quote and a Latin-1 letter, items of every group.
SampleCharacter OddCharacter() {
    SampleCharacter c;
    // The escaped quote also ends the hex escape, which would otherwise take in any hex digit that
    // follows it.
    c.name = "Zo\xEB\"Q";
    c.status = 36;          // hardcore bit plus bit 5
    c.classIndex = 3;       // Paladin
    c.title = 9;
    c.level = 150;          // loads as 99
    c.location = 2;
    c.strength = 0x00070005;  // low 16 bits 5: loads as 10
    c.energy = 12000;         // loads as 9000
    c.maxMana = {9000};       // loads as 8000
    c.mana = {8500};          // then as 8000
    c.statPoints = 4;
    c.statMaskLow = 0xDE;     // unlisted: no point value is read
    c.experience = 123456;
    c.goldStash = 900000;     // above the stash limit of level 99
    c.skills[0] = 35;         // loads as 20
    c.skills[29] = 7;
    // Six items at the top level. The two codes inside the socketed item are counted apart, so
    // itemCount is 6 and socketedCount 2, and that item makes the second equipped one.
    c.items = {sample::EquippedItem(1, 1030, 10, 20), sample::BackpackItem(288), sample::BeltPotion(348),
               sample::StashItem(338), sample::CubeItem(328), sample::SocketedItem(4, 600, {338, 323})};
    return c;
}

TEST_F(ShowCommand, JsonHoldsEveryLoadedValue) {
    const SampleCharacter character = OddCharacter();
    // The layout that comes with the bytes supplies the offsets expected below, so they follow the
    // items and name chosen above instead of being fixed numbers.
    const sample::SampleFile file = sample::MakeSampleFile(character);
    const fs::path path = Path("odd.d2s");
    WriteBytes(path, file.bytes);

    const RunResult run = Run({"show", "--json", path.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string& json = run.out;
    // One line of ASCII: the 8-bit name is escaped, as the UTF-8 of its Latin-1 characters.
    EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 1);
    EXPECT_EQ(json.back(), '\n');
    // The parameter is unsigned char because a plain char may be signed: 0xC3 would then be -61,
    // below 0x80, and would pass.
    EXPECT_TRUE(std::all_of(json.begin(), json.end(), [](unsigned char ch) { return ch < 0x80; })) << json;
    const Json object = ParsedJson(json);
    ASSERT_TRUE(object.is_object()) << json;
    // This and the order check below need a Json type that keeps the keys as they stand in the
    // text. One that sorted them would put classIndex before name.
    EXPECT_EQ(object.begin().key(), "name");
    // 0xEB becomes two bytes in UTF-8: its top two bits, 3, give 0xC3 and its low six bits, 0x2B,
    // give 0xAB.
    EXPECT_EQ(object["name"], "Zo\xC3\xAB\"Q");

    const std::vector<std::string> keys = {
        "name", "status", "classIndex", "title", "titleItemData", "level", "location", "strength",
        "energy", "dexterity", "vitality", "statMask", "hasStatPoints", "statPoints", "hasSkillPoints",
        "skillPoints", "life", "maxLife", "mana", "maxMana", "stamina", "maxStamina", "experience",
        "goldPerson", "goldStash", "goldOverLimit", "skillLevels", "itemList", "itemCount",
        "socketedCount", "itemListEnd", "vitalsPos", "fileLength", "formatVersion", "fileVersion", "groups"};
    // Keys that are not in the list are passed over, so a new key such as skills does not fail
    // this check, while a listed key that is missing or out of place does.
    std::vector<std::string> order;
    for (const auto& [key, value] : object.items())
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) order.push_back(key);
    EXPECT_EQ(order, keys);

    struct Expected {
        const char* key;
        long long value;
    };
    // The mask is two bytes, low byte first: 0xDE is 222, and the byte at offset 563 counts 256
    // times. That byte is taken from the built file, so with 1 there the sum would be 478. The
    // size needs its cast because list initialization refuses to narrow an unsigned size to long
    // long.
    const Expected expected[] = {
        {"status", 36}, {"classIndex", 3}, {"title", 9}, {"level", 99}, {"location", 2},
        {"strength", 10}, {"energy", 9000}, {"statMask", 0xDE + 256 * file.bytes[563]},
        {"statPoints", 1}, {"skillPoints", 1},
        {"maxMana", 8000}, {"mana", 8000}, {"experience", 123456}, {"goldPerson", 0},
        {"goldStash", 900000}, {"itemList", long(file.layout.itemList)},
        {"itemCount", 6}, {"socketedCount", 2}, {"itemListEnd", long(file.layout.itemListEnd)},
        {"vitalsPos", long(file.layout.vitalsPos)}, {"fileLength", long(file.bytes.size())}, {"formatVersion", 72},
        {"fileVersion", layout::kSupportedVersion},
        {"equipped", 2}, {"backpack", 1}, {"belt", 1}, {"stash", 1}, {"cube", 1}, {"total", 6},
    };
    for (const Expected& e : expected) EXPECT_EQ(JsonNumber(json, e.key), e.value) << e.key;
    // The character was given 4 stat points, but with the unlisted mask byte they are not read:
    // the flag is false and statPoints is the 1 expected above.
    EXPECT_EQ(JsonBool(json, "hasStatPoints"), false);
    EXPECT_EQ(JsonBool(json, "hasSkillPoints"), false);
    // The stash alone sets this flag here, since goldPerson is 0.
    EXPECT_EQ(JsonBool(json, "goldOverLimit"), true);
    EXPECT_EQ(JsonArray(json, "titleItemData"), (std::vector<long long>{0, 4, 9, 12}));
    const std::vector<long long> skills = JsonArray(json, "skillLevels");
    // This has to be an ASSERT: the lines below index up to 29 and must not run on a shorter list.
    ASSERT_EQ(skills.size(), 30u);
    EXPECT_EQ(skills[0], 20);
    EXPECT_EQ(skills[29], 7);
}

TEST_F(ShowCommand, DeadHardcoreHasNoCurrentLife) {
    SampleCharacter c;
    c.name = "Ghost";
    // 12 is the hardcore bit, 4, plus the bit worth 8. With both set, life is expected as 1 while
    // maxLife keeps its 55.
    c.status = 12;
    c.maxLife = {55};
    const fs::path path = Write(c);
    // Here --json follows the path, while the test above puts it first; both orders have to work.
    const RunResult run = Run({"show", path.string(), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(JsonNumber(run.out, "life"), 1);
    EXPECT_EQ(JsonNumber(run.out, "maxLife"), 55);
    EXPECT_EQ(JsonNumber(run.out, "vitalsPos"), 581);
}

TEST_F(ShowCommand, ReadableShowsTheCharacterAsLoaded) {
    const fs::path path = Write(sample::TypicalCharacter());
    const RunResult run = Run({"show", path.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::pair<const char*, const char*> lines[] = {
        {"Name", "Merlina"}, {"Class", "Sorceress (1)"}, {"Title", "Dame (Nightmare) (title byte 4)"},
        {"Location", "Lut Gholein (1)"}, {"Level", "30"}, {"Life", "190 / 212"},
        {"Gold on person", "120000 (limit 300000)"}, {"Stat points", "5 (stored in the file)"}};
    // EXPECT and not ASSERT, so one run reports each label that differs.
    for (const auto& [label, value] : lines) EXPECT_EQ(ShownField(run.out, label), value) << run.out;

    // Gold above the limits is shown as loaded; show corrects nothing.
    SampleCharacter rich;
    rich.name = "Rich";
    rich.level = 2;
    rich.goldPerson = 999999;
    const RunResult richRun = Run({"show", "--json", Write(rich).string()});
    EXPECT_EQ(JsonNumber(richRun.out, "goldPerson"), 999999);
    EXPECT_EQ(JsonBool(richRun.out, "goldOverLimit"), true);
    // The other way round: points stored, gold within its limits.
    const RunResult typical = Run({"show", "--json", path.string()});
    EXPECT_EQ(JsonBool(typical.out, "hasStatPoints"), true);
    EXPECT_EQ(JsonBool(typical.out, "goldOverLimit"), false);
}

TEST_F(ShowCommand, RefusedAndUnreadableFiles) {
    KESTRUNE_SKIP_WITHOUT_FIXTURES();
    const std::string fixtures = KESTRUNE_FIXTURES_DIR;
    for (const char* name : {"Naofumi.d2s", "Benny.d2s", "Tux.d2s"}) {
        const RunResult run = Run({"show", "--json", fixtures + "/" + name});
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("version"), std::string::npos) << run.err;
        // A refusal is a single line on stderr with stdout left empty, so a reader of the JSON
        // gets nothing rather than part of an object.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    std::vector<std::uint8_t> shortFile = sample::BuildCharacterFile(SampleCharacter{});
    // The 600 bytes left are the start of a properly built character, so it is the length that is
    // wrong and not the header.
    shortFile.resize(600);
    WriteBytes(Path("short.d2s"), shortFile);
    EXPECT_EQ(Run({"show", Path("short.d2s").string()}).status, 1);

    const RunResult missing = Run({"show", Path("missing.d2s").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("No such file"), std::string::npos) << missing.err;
    // A directory does exist, so this is another case than the missing file, with the same status.
    EXPECT_EQ(Run({"show", dir_.string()}).status, 1);
}

// The skills of the class in the dialog's order, with exactly their keys, and the same tree by
// tree in the readable listing.
TEST_F(ShowCommand, SkillsAreListedTreeByTree) {
    // classIndex keeps its default, which is the class with the three trees named below.
    SampleCharacter amazon;
    amazon.name = "Bowgirl";
    amazon.skills[6] = 5;  // Multiple Shot
    SampleCharacter necromancer;
    necromancer.name = "Bones";
    necromancer.classIndex = 2;
    necromancer.skills[25] = 20;  // Lower Resist

    const RunResult run = Run({"show", "--json", Write(amazon).string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json object = ParsedJson(run.out);
    EXPECT_EQ((--object.end()).key(), "skills");  // the last key of the object
    const Json& skills = object["skills"];
    // Tree 0 positions 1 to 10, then tree 1, then tree 2.
    ASSERT_EQ(skills.size(), 30u) << run.out;
    // k runs on through the three trees, from 0 to 29, and is not set back at the start of a tree.
    std::size_t k = 0;
    for (const char* tree : {"Javelin and Spear", "Passive and Magic", "Bow and Crossbow"})
        for (int position = 1; position <= 10; ++position, ++k) {
            EXPECT_EQ(skills[k]["tree"], tree) << k;
            EXPECT_EQ(skills[k]["position"], position) << k;
        }
    // Builds a whole entry, so that comparing with it also fails on a key too many. A skill
    // without prerequisites needs Json::array(), because empty braces would make a null and not an
    // empty list.
    const auto skill = [](const char* tree, int position, const char* name, int required, Json prerequisites,
                          int fileIndex, int level) {
        return Json{{"tree", tree}, {"position", position}, {"name", name}, {"requiredLevel", required},
                    {"prerequisites", prerequisites}, {"fileIndex", fileIndex}, {"level", level}};
    };
    EXPECT_EQ(skills[0], skill("Javelin and Spear", 1, "Jab", 1, Json::array(), 4, 0));
    // Tree 2, position 4 is element 2 * 10 + 4 - 1 = 23. The listing order is not the order in the
    // file: fileIndex 6 is the index set in amazon.skills above.
    EXPECT_EQ(skills[23], skill("Bow and Crossbow", 4, "Multiple Shot", 6, {"Magic Arrow"}, 6, 5));

    const Json bones = ParsedJson(Run({"show", "--json", Write(necromancer).string()}).out);
    // The last entry, position 10 of the last tree, comes from file index 25 and not 29.
    EXPECT_EQ(bones["skills"].back(), skill("Curses", 10, "Lower Resist", 30,
                                            {"Amplify Damage", "Weaken", "Iron Maiden", "Terror", "Life Tap", "Decrepify"},
                                            25, 20));

    const RunResult readable = Run({"show", Write(amazon).string()});
    // Each pattern starts at a line break and runs into the tree's first skill, so it matches a
    // heading with that skill directly below it, not a name somewhere in the text.
    const std::size_t trees[] = {readable.out.find("\n  Javelin and Spear\n    Jab "),
                                 readable.out.find("\n  Passive and Magic\n    Inner Sight "),
                                 readable.out.find("\n  Bow and Crossbow\n    Magic Arrow ")};
    EXPECT_NE(trees[0], std::string::npos) << readable.out;
    EXPECT_LT(trees[0], trees[1]);
    EXPECT_LT(trees[1], trees[2]);
    // The name is padded to 21 columns and the required level to two, hence the two spaces before
    // the 6.
    EXPECT_NE(readable.out.find("\n    Multiple Shot        required level  6, level 5\n"), std::string::npos)
        << readable.out;
}

// --textconv: the listing without the File line, and a file that does not load says why in
// its place, with status 0, so that git diff goes on.
TEST_F(ShowCommand, TextconvLeavesOutThePathAndNeverFails) {
    const fs::path path = Write(sample::TypicalCharacter());
    const RunResult plain = Run({"show", path.string()});
    const RunResult textconv = Run({"show", "--textconv", path.string()});
    ASSERT_EQ(textconv.status, 0) << textconv.err;
    EXPECT_TRUE(plain.out.starts_with("File:")) << plain.out;
    // Everything after the first line break has to be the same, byte for byte.
    EXPECT_EQ(textconv.out, plain.out.substr(plain.out.find('\n') + 1));

    WriteBytes(Path("junk.d2s"), {1, 2, 3});
    // Three ways to fail: content that is no character, no file at all, and a directory.
    for (const fs::path& bad : {Path("junk.d2s"), Path("missing.d2s"), dir_}) {
        const RunResult run = Run({"show", "--textconv", bad.string()});
        EXPECT_EQ(run.status, 0) << bad;
        EXPECT_EQ(run.err, "") << bad;
        EXPECT_TRUE(run.out.starts_with("Does not load: ")) << run.out;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        // git gives a textconv driver temporary files, so a path in the text would show up in the
        // diff as a change.
        EXPECT_EQ(run.out.find(dir_.string()), std::string::npos) << run.out;
    }
    EXPECT_EQ(Run({"show", "--textconv", Path("missing.d2s").string()}).out,
              "Does not load: cannot read it: No such file or directory\n");
}

// git diff through the textconv driver: the values that changed, not the bytes.
TEST_F(ShowCommand, ServesGitDiffAsATextconvDriver) {
    if (!testfiles::HasTool("git")) GTEST_SKIP() << "no git";
    const fs::path repo = Path("repo");
    fs::create_directory(repo);
    SampleCharacter c = sample::TypicalCharacter();
    const fs::path path = repo / (c.name + ".d2s");
    WriteBytes(path, sample::BuildCharacterFile(c));
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before git reads it. The name d2s must match the one in diff.d2s.textconv below.
    std::ofstream(repo / ".gitattributes") << "*.d2s diff=d2s\n";
    // The identity is given on the command line because a commit needs one and the machine may
    // have none configured.
    const std::string git = "git -c user.name=t -c user.email=t@t -c init.defaultBranch=main ";
    const std::string in = "cd " + testfiles::ShellQuote(repo.string()) + " && ";
    ASSERT_EQ(testfiles::RunProgram(in + git + "init -q && " + git + "add . && " + git + "commit -qm one", dir_).status, 0);
    // Quoted twice: git passes the configured command to a shell of its own, so the inner quotes
    // protect the program's path there, and the outer ones keep the whole setting a single
    // argument here.
    const std::string diff = in + git + "-c " +
                             testfiles::ShellQuote("diff.d2s.textconv=" + testfiles::ShellQuote(KESTRUNE_CLI_PATH) +
                                                   " show --textconv") + " diff";

    // Level and experience move together, so the experience stays that of the level. The new file
    // is not committed, and the diff compares it with the committed one.
    c.level = 31;
    c.experience = ExperienceThreshold(31);
    WriteBytes(path, sample::BuildCharacterFile(c));
    RunResult run = testfiles::RunProgram(diff, dir_);
    // git diff ends with 0 even when it finds differences, unless asked for an exit code, so
    // another status means that it or the driver failed.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\n-Level:            30\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n+Level:            31\n"), std::string::npos) << run.out;

    // The committed side still loads and the new one does not. A driver that ended with an error
    // would stop git diff, which is why --textconv has to end with 0.
    WriteBytes(path, {1, 2, 3});
    run = testfiles::RunProgram(diff, dir_);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\n+Does not load: "), std::string::npos) << run.out;
}

}  // namespace
}  // namespace kestrune::clitest
