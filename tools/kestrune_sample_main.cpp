// kestrune-sample: writes generated character files (version 71) for tests and demos.
//   kestrune-sample --demo DIR [--force]
//   kestrune-sample --corpus DIR
//   kestrune-sample --out FILE [--force] [--plain] [--class N] [--level N] [--name X] ...
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tables/ExperienceTable.h"
#include "tools/SampleCharacter.h"

namespace {

using kestrune::sample::SampleCharacter;

// This text is kept by hand: an option added to the maps or comparisons in main shows up here only
// if it is written in too. It is printed by fputs or as a %s argument, so a percent sign in it
// needs no escaping.
const char kUsage[] =
    "usage: kestrune-sample --demo DIR [--force]\n"
    "       kestrune-sample --corpus DIR\n"
    "       kestrune-sample --out FILE [--force] [--plain] [OPTION VALUE]...\n"
    "\n"
    "--demo DIR   fills DIR with demo characters (all five classes, hardcore, dead hardcore,\n"
    "             gold above its limit, socketed items), each with .key, .ma0 and .ma1 files;\n"
    "             characters whose files exist are kept unless --force is given\n"
    "--corpus DIR writes varied character files (every presence of the optional values,\n"
    "             the demo characters) as a seed corpus for kestrune-fuzz\n"
    "--out FILE   writes one character file; it starts from a typical level-30 character\n"
    "             with some 50 items, or from a bare level-1 character with --plain\n"
    "\n"
    "options (numbers in decimal; \"none\" drops an optional value from the file):\n"
    "  --name X  --class N  --level N  --status N  --title N  --location N  --version N\n"
    "  --strength N  --energy N  --dexterity N  --vitality N\n"
    "  --life N  --max-life N  --mana N  --max-mana N  --stamina N  --max-stamina N\n"
    "  --stat-points N|none  --skill-points N|none  --experience N|none\n"
    "  --gold N|none  --stash N|none  --skill-level N  (all 30 skills)  --no-items\n";

// Accepts only text that is a decimal number from end to end: "12x" stops before the end, while
// "-1", "+5" and empty text yield no number at all. A value too large for 64 bits fails through
// ec. With max 255, "300" returns false but leaves 300 in value, so callers must use value only
// after true.
bool ParseNumber(const std::string& text, std::uint64_t max, std::uint64_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty() && value <= max;
}

// Returns 1 so that callers can report and leave in one statement. Misuse of the command line
// returns 2 from main instead.
int Fail(const std::string& message) {
    std::fprintf(stderr, "kestrune-sample: %s\n", message.c_str());
    return 1;
}

int RunDemo(const std::string& folder, bool force) {
    std::error_code ec;
    // A folder that exists already sets no error, so ec is tested rather than the bool result,
    // which is false in that case too.
    std::filesystem::create_directories(folder, ec);
    if (ec) return Fail("cannot create " + folder + ": " + ec.message());
    for (const SampleCharacter& c : kestrune::sample::DemoCharacters()) {
        std::string error;
        const auto path = kestrune::sample::WriteSampleCharacter(folder, c, &error, force);
        if (path.empty()) {
            // An existing file is recognised only by how the error text ends. If that wording
            // changes, a second run without --force stops at the first existing character instead
            // of keeping it and going on.
            if (!force && error.ends_with("already exists")) {
                std::printf("kept %s (%s)\n", c.name.c_str(), error.c_str());
                continue;
            }
            // Characters written earlier in the loop stay in the folder.
            return Fail(error);
        }
        std::printf("wrote %s\n", path.string().c_str());
    }
    return 0;
}

// Seeds for the fuzzer: every presence of the optional values with and without current
// life, and the demo characters.
int RunCorpus(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return Fail("cannot create " + folder + ": " + ec.message());
    std::vector<SampleCharacter> seeds = kestrune::sample::DemoCharacters();
    // Six bits give 64 combinations: bits 0 to 4 each switch one optional value on, bit 5 picks
    // the status. For v = 37 (32 + 4 + 1) the seed has status 12, 37 stat points and experience
    // 37000, with no skill points and no gold.
    for (unsigned v = 0; v < 64; ++v) {
        SampleCharacter c;
        c.name = "Seed";
        c.classIndex = std::uint8_t(v % 5);
        // Status 12 is the one for which the current life is left out of the file, so this bit
        // covers both layouts.
        c.status = (v & 32) ? 12 : 0;
        c.title = std::uint8_t(v % 16);
        // A set bit makes v nonzero, so a value present in these seeds is never 0.
        if (v & 1) c.statPoints = v;
        if (v & 2) c.skillPoints = v;
        if (v & 4) c.experience = 1000 * v;
        if (v & 8) c.goldPerson = 10 * v;
        if (v & 16) c.goldStash = 20 * v;
        // Covers a plain record, an item followed by the record of its one gem, and a named record
        // of the stash group.
        c.items = {kestrune::sample::BackpackItem(338), kestrune::sample::SocketedItem(1, 1030, {328}),
                   kestrune::sample::NamedRecord(4)};
        // kestrune-fuzz-edits takes its edits from the input's last bytes: a tail long enough for
        // them leaves the character whole, so every seed loads and its items are converted.
        c.tail.assign(64, std::uint8_t(v));
        seeds.push_back(c);
    }
    // Gives the demo characters the room for edits too. The max keeps a longer tail from being
    // cut; the 64 seeds built above are already long enough.
    for (SampleCharacter& c : seeds) c.tail.resize(std::max<std::size_t>(c.tail.size(), 64));
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        char name[32];
        // The number is the position in the list, so the demo characters come first, from
        // seed-000.d2s. Files are replaced on a rerun, but if the list gets shorter, the higher
        // numbers of an earlier run remain.
        std::snprintf(name, sizeof name, "seed-%03zu.d2s", i);
        std::string error;
        if (!kestrune::sample::WriteFileBytes(std::filesystem::path(folder) / name,
                                              kestrune::sample::BuildCharacterFile(seeds[i]), true, &error))
            return Fail(error);
    }
    std::printf("wrote %zu seeds to %s\n", seeds.size(), folder.c_str());
    return 0;
}

}  // namespace

// Options are first only collected, then the mode is chosen, and for --out the edits are applied
// to a starting character before anything is written. Returns 2 for a malformed command line or
// unknown option, 1 for a bad value or a failed write.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }

    bool force = false, plain = false;
    std::string demo, out, corpus;
    // Kept in the order given and applied later, so --plain may stand anywhere and the last of two
    // equal options wins.
    std::vector<std::pair<std::string, std::string>> edits;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--force") { force = true; continue; }
        if (a == "--plain") { plain = true; continue; }
        if (a == "--no-items") { edits.emplace_back(a, ""); continue; }
        // The second test guarantees that the value read below exists.
        if (!a.starts_with("--") || i + 1 == args.size()) {
            std::fprintf(stderr, "kestrune-sample: unexpected argument %s\n%s", a.c_str(), kUsage);
            return 2;
        }
        const std::string& v = args[++i];
        if (a == "--demo") demo = v;
        else if (a == "--corpus") corpus = v;
        else if (a == "--out") out = v;
        else edits.emplace_back(a, v);
    }
    if (!corpus.empty()) return RunCorpus(corpus);
    if (!demo.empty()) {
        if (!out.empty() || !edits.empty()) {
            std::fprintf(stderr, "kestrune-sample: --demo takes no other options but --force\n");
            return 2;
        }
        return RunDemo(demo, force);
    }
    if (out.empty()) {
        std::fprintf(stderr, "kestrune-sample: give --demo DIR or --out FILE\n%s", kUsage);
        return 2;
    }

    // Must be declared before the two maps and stay in place, since they hold references and
    // pointers to its fields.
    SampleCharacter c = plain ? SampleCharacter{} : kestrune::sample::TypicalCharacter();
    using Setter = std::function<void(std::uint64_t)>;
    // Pairs a field's largest value with its setter. The limit is checked before the setter runs,
    // so the cast loses nothing.
    auto u8 = [](std::uint8_t& field) { return std::pair{std::uint64_t(255), Setter([&field](std::uint64_t v) { field = std::uint8_t(v); })}; };
    auto u16 = [](std::uint16_t& field) { return std::pair{std::uint64_t(65535), Setter([&field](std::uint64_t v) { field = std::uint16_t(v); })}; };
    auto u32 = [](std::uint32_t& field) { return std::pair{std::uint64_t(UINT32_MAX), Setter([&field](std::uint64_t v) { field = std::uint32_t(v); })}; };
    const std::map<std::string, std::pair<std::uint64_t, Setter>> numbers = {
        {"--class", u8(c.classIndex)}, {"--level", u8(c.level)}, {"--status", u8(c.status)},
        {"--title", u8(c.title)}, {"--location", {3, [&c](std::uint64_t v) { c.location = std::uint8_t(v); }}},
        {"--version", u32(c.version)}, {"--strength", u32(c.strength)}, {"--energy", u32(c.energy)},
        {"--dexterity", u32(c.dexterity)}, {"--vitality", u32(c.vitality)},
        {"--life", u16(c.life.whole)}, {"--max-life", u16(c.maxLife.whole)}, {"--mana", u16(c.mana.whole)},
        {"--max-mana", u16(c.maxMana.whole)}, {"--stamina", u16(c.stamina.whole)},
        {"--max-stamina", u16(c.maxStamina.whole)},
        {"--skill-level", {255, [&c](std::uint64_t v) { c.skills.fill(std::uint8_t(v)); }}},
    };
    // Pointers to the optionals themselves, so that "none" can empty one and a number can fill one
    // that --plain left unset.
    const std::map<std::string, std::optional<std::uint32_t>*> optionals = {
        {"--stat-points", &c.statPoints}, {"--skill-points", &c.skillPoints}, {"--experience", &c.experience},
        {"--gold", &c.goldPerson}, {"--stash", &c.goldStash},
    };
    for (const auto& [option, value] : edits) {
        std::uint64_t n = 0;
        if (option == "--name") {
            if (value.size() > 16) return Fail("a name has at most 16 characters");
            c.name = value;
        } else if (option == "--no-items") {
            c.items.clear();
        } else if (auto it = numbers.find(option); it != numbers.end()) {
            // For example, "--level 300" is refused against the limit 255, before any file is
            // touched.
            if (!ParseNumber(value, it->second.first, n))
                return Fail(option + " takes a number from 0 to " + std::to_string(it->second.first));
            it->second.second(n);
        } else if (auto opt = optionals.find(option); opt != optionals.end()) {
            if (value == "none")
                opt->second->reset();
            else if (ParseNumber(value, UINT32_MAX, n))
                *opt->second = std::uint32_t(n);
            else
                return Fail(option + " takes a number from 0 to 4294967295 or none");
        } else {
            std::fprintf(stderr, "kestrune-sample: unknown option %s\n%s", option.c_str(), kUsage);
            return 2;
        }
    }

    // A new level without an experience of its own gets the least experience of that level.
    const bool levelGiven = std::any_of(edits.begin(), edits.end(), [](const auto& e) { return e.first == "--level"; });
    // Looks at the options, not the value, so a given experience is kept even if it does not fit
    // the level.
    const bool experienceGiven =
        std::any_of(edits.begin(), edits.end(), [](const auto& e) { return e.first == "--experience"; });
    // A character without experience stays without it. Levels 0 and 100 to 255 can be written but
    // get no threshold looked up; they keep the experience of the starting character.
    if (levelGiven && !experienceGiven && c.experience && c.level >= 1 && c.level <= 99)
        c.experience = kestrune::ExperienceThreshold(c.level);

    std::string error;
    if (!kestrune::sample::WriteFileBytes(out, kestrune::sample::BuildCharacterFile(c), force, &error))
        return Fail(error + (force ? "" : " (give --force to replace it)"));
    std::printf("wrote %s\n", out.c_str());
    return 0;
}
