// kestrune-cli folders: every Wine prefix found in the usual places, where it was found, its
// save folder (or why it has none) and the characters in it (the search and the listing are
// the core's and the file services'; here only the printing).
#include <iostream>
#include <string_view>

#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/FileArguments.h"
#include "cli/JsonOutput.h"
#include "platform/files/PosixFileServices.h"
#include "platform/files/PrefixSearch.h"
#include "saving/FileTimeText.h"
#include "saving/FolderCharacters.h"
#include "tables/CharacterNames.h"

namespace kestrune::cli {

namespace {

// The keys and source words told here are produced by ListingJson, CharacterJson and
// PrefixSourceKey, so a change to their output has to be made in this text too.
constexpr std::string_view kFoldersHelp =
    "Usage: kestrune-cli folders [--json]\n"
    "Lists every Wine prefix found in the usual places: $WINEPREFIX, ~/.wine,\n"
    "~/.local/share/wineprefixes/*, Lutris (the prefix: of each ~/.config/lutris/games/*.yml,\n"
    "and ~/Games/*), Bottles (~/.local/share/bottles/bottles/* and its Flatpak's folder),\n"
    "PlayOnLinux (~/.PlayOnLinux/wineprefix/*) and Steam's Proton (compatdata/*/pfx). For\n"
    "each: its name (as the editor's file dialogs offer it), where it was found, its save\n"
    "folder from the game's \"Save Path\" in its system.reg, or why it has none, and the\n"
    "characters in that folder: name, class, level, hardcore and when the game last saved\n"
    "it. A prefix reached twice is listed once.\n"
    "\n"
    "  --json      one JSON object: prefixes, one object per prefix with name, source\n"
    "              (wineprefix, wine, lutris, bottles, bottles-flatpak, playonlinux,\n"
    "              proton), path, foundIn, registry (its system.reg), saveFolder (null\n"
    "              when it has none, and then problem) and characters, one object per\n"
    "              .d2s file with file, path and either name, class, classIndex, level,\n"
    "              hardcore, lastSaved (UTC, ISO 8601) and modified (seconds since 1970),\n"
    "              or problem\n"
    "  -h, --help  this text\n"
    "\n"
    "Exit status: 0 listed (also when none is found), 2 usage error.\n";

std::string ClassName(std::uint8_t classIndex) {
    // The index is a byte from the character file and may lie past the end of the table, so it is
    // checked before it is used. One without a name is shown by its number, for example "class
    // 200".
    return classIndex < kClassNames.size() ? std::string(kClassNames[classIndex])
                                           : "class " + std::to_string(classIndex);
}

// Prints the part under a prefix's save folder. A failed search is told before the empty list is
// looked at, because it may leave the list empty too and would then read as "no characters".
void PrintCharacters(const FolderCharacters& folder) {
    if (!folder.search.ok()) {
        std::cout << "  cannot search the save folder: " << folder.search.reason << '\n';
        return;
    }
    if (folder.characters.empty()) {
        std::cout << "  no characters\n";
        return;
    }
    // The widths 16, 11, 5, 8 and 19 are repeated in the row printed below; change both together
    // or the heads no longer stand over their values. Level is set to the right in both.
    std::cout << "  " << Column("NAME", 16) << "  " << Column("CLASS", 11) << "  " << Column("LEVEL", 5, false) << "  "
              << Column("HARDCORE", 8) << "  " << Column("LAST SAVED", 19) << "  FILE\n";
    for (const FolderCharacter& c : folder.characters) {
        // A file that does not load gets a free line outside the columns, and the listing goes on
        // with the next one.
        if (!c.holds) {
            std::cout << "  " << c.fileName << ": does not load: " << c.problem << '\n';
            continue;
        }
        const CharacterSummary& h = *c.holds;
        std::cout << "  " << Column(Latin1ToUtf8(h.name), 16) << "  " << Column(ClassName(h.classIndex), 11) << "  "
                  << Column(std::to_string(h.level), 5, false) << "  " << Column(h.hardcore ? "yes" : "no", 8) << "  "
                  << Column(LocalTimeText(c.facts.modifiedSeconds), 19) << "  " << c.fileName << '\n';
    }
}

void PrintTable(const std::vector<PrefixCharacters>& listing) {
    if (listing.empty()) {
        std::cout << "No Wine prefix found.\n";
        return;
    }
    // Puts the blank line between prefixes, with none before the first or after the last.
    bool first = true;
    for (const PrefixCharacters& entry : listing) {
        const FoundPrefix& p = entry.prefix;
        if (!first) std::cout << '\n';
        first = false;
        std::cout << p.name << '\n'
                  << "  prefix:      " << p.path << '\n'
                  << "  found in:    " << p.origin << '\n';
        // An empty saveFolder is the mark for "none". The entry's folder is not looked at then,
        // since its empty list would add a misleading "no characters" under the real reason.
        if (p.saveFolder.empty()) {
            std::cout << "  no save folder: " << p.problem << '\n';
            continue;
        }
        std::cout << "  save folder: " << p.saveFolder << '\n';
        PrintCharacters(entry.folder);
    }
}

// Holds either the character's values or a problem, so a script can test for the problem key. The
// file and its path are there in both cases.
Json CharacterJson(const FolderCharacter& c) {
    Json object = {{"file", c.fileName}, {"path", c.path}};
    if (c.holds) {
        const CharacterSummary& h = *c.holds;
        // The class is given both as text and as its index, so that a script need not compare
        // names. lastSaved and modified are the same moment, read from one value.
        object.update({{"name", Latin1Json(h.name)}, {"class", ClassName(h.classIndex)}, {"classIndex", h.classIndex},
                       {"level", h.level}, {"hardcore", h.hardcore}, {"lastSaved", UtcTimeText(c.facts.modifiedSeconds)},
                       {"modified", c.facts.modifiedSeconds}});
    } else {
        object["problem"] = c.problem;
    }
    return object;
}

Json ListingJson(const std::vector<PrefixCharacters>& listing) {
    Json prefixes = Json::array();
    for (const PrefixCharacters& entry : listing) {
        const FoundPrefix& p = entry.prefix;
        // These keys are written for every prefix, with saveFolder as null when there is none.
        // Both branches of that choice are Json, as a null and a string have no common type of
        // their own.
        Json prefix = {{"name", p.name}, {"source", PrefixSourceKey(p.source)}, {"path", p.path},
                       {"foundIn", p.origin}, {"registry", p.lookup.hive},
                       {"saveFolder", p.saveFolder.empty() ? Json() : Json(p.saveFolder)}};
        // One problem: the prefix has no save folder, or its save folder cannot be searched.
        if (p.saveFolder.empty()) prefix["problem"] = p.problem;
        else if (!entry.folder.search.ok()) prefix["problem"] = "cannot search the save folder: " + entry.folder.search.reason;
        // The list is written even when it is empty, as [], so a script can loop over characters
        // without testing for the key. It can be empty because of a problem, which the problem key
        // then tells.
        Json characters = Json::array();
        for (const FolderCharacter& c : entry.folder.characters) characters.push_back(CharacterJson(c));
        prefix["characters"] = std::move(characters);
        prefixes.push_back(std::move(prefix));
    }
    return {{"prefixes", std::move(prefixes)}};
}

}  // namespace

// Nothing that goes wrong with a single prefix changes the exit status: a missing save folder or a
// failed search is part of the listing, and the status is still 0.
int RunFolders(const Args& args) {
    const auto parsed = ParseFileArguments(args, "folders");
    if (!parsed) return 2;
    if (parsed->help) {
        std::cout << kFoldersHelp;
        return 0;
    }
    // Refused rather than ignored, so that someone who names a folder does not take the full
    // search for a listing of that folder.
    if (!parsed->files.empty()) return UsageError("folders", "takes no file");
    // The prefixes are found first and their characters read next, both before anything is
    // printed, so the table and the JSON are made from the same finished listing.
    const std::vector<PrefixCharacters> listing = ListPrefixCharacters(SystemFileServices(), FindWinePrefixes());
    if (parsed->json) PrintJson(ListingJson(listing));
    else PrintTable(listing);
    return 0;
}

}  // namespace kestrune::cli
