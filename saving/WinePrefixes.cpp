/*
 * Lists the folders where Wine prefixes are looked for, names a prefix found in one, reads the
 * prefix path out of a Lutris game file and words the reason why a registry lookup gave nothing.
 * Everything works on the strings and values passed in; no function here opens a file or keeps
 * state between calls. PrefixName gives names that can repeat, and MakeNamesUnique then numbers
 * the repeats over the whole list of finds.
 */
#include "saving/WinePrefixes.h"

#include <map>

#include "saving/SaveNames.h"

namespace kestrune {

namespace {

// Both views point at string literals, so what PrefixSourceName and PrefixSourceKey return stays
// valid after this temporary is gone.
struct SourceNames {
    std::string_view name, key;
};

SourceNames NamesOf(PrefixSource source) {
    switch (source) {
    case PrefixSource::WinePrefixVariable: return {"WINEPREFIX", "wineprefix"};
    case PrefixSource::Wine: return {"Wine", "wine"};
    case PrefixSource::Lutris: return {"Lutris", "lutris"};
    case PrefixSource::Bottles: return {"Bottles", "bottles"};
    case PrefixSource::BottlesFlatpak: return {"Bottles (Flatpak)", "bottles-flatpak"};
    case PrefixSource::PlayOnLinux: return {"PlayOnLinux", "playonlinux"};
    case PrefixSource::Proton: return {"Proton", "proton"};
    }
    // Reached only by a value that is no enumerator. The switch has no default, so a compiler that
    // checks switches can point out a source added without names.
    return {"Wine", "wine"};
}

// Returns a view into the caller's text. Carriage returns count as blanks, so a line "game:\r"
// from a file with Windows line ends still equals "game:".
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A YAML scalar as written after "key:": quoted ('it''s', "a\"b") or plain (up to a " #").
std::string Scalar(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return {};
    std::string out;
    if (text.front() == '\'' || text.front() == '"') {
        const char quote = text.front();
        // Starts behind the opening quote. In single quotes a doubled quote stands for one, so
        // 'it''s' gives it's; in double quotes a backslash lets the next character through as it
        // is, so an escaped quote does not end the text. Whatever follows the closing quote is
        // dropped.
        for (std::size_t i = 1; i < text.size(); ++i) {
            const char ch = text[i];
            if (ch == quote) {
                if (quote == '\'' && i + 1 < text.size() && text[i + 1] == '\'') {
                    out += '\'';
                    ++i;
                    continue;
                }
                return out;
            }
            if (quote == '"' && ch == '\\' && i + 1 < text.size()) {
                out += text[++i];
                continue;
            }
            out += ch;
        }
        return {};  // no closing quote
    }
    // The blank before # is required: "/a/b # old" gives "/a/b", while "/a/b#1" stays whole.
    if (const auto comment = text.find(" #"); comment != std::string_view::npos) text = Trimmed(text.substr(0, comment));
    return std::string(text);
}

}  // namespace

std::vector<PrefixPlace> PrefixPlaces(const std::string& home, const std::string& winePrefixVariable) {
    const auto at = [&](std::string_view rest) { return JoinPath(home, rest); };
    std::vector<PrefixPlace> places;
    // Placed ahead of the check on home, because the variable holds a path of its own and counts
    // even without a home folder.
    if (!winePrefixVariable.empty())
        places.push_back({PrefixSource::WinePrefixVariable, PlaceKind::Prefix, winePrefixVariable});
    if (home.empty()) return places;  // no home: nothing relative to the current folder
    places.push_back({PrefixSource::Wine, PlaceKind::Prefix, at(".wine")});
    places.push_back({PrefixSource::Wine, PlaceKind::EachFolder, at(".local/share/wineprefixes")});
    places.push_back({PrefixSource::Lutris, PlaceKind::LutrisGames, at(".config/lutris/games")});
    places.push_back({PrefixSource::Lutris, PlaceKind::EachFolder, at("Games")});
    places.push_back({PrefixSource::Bottles, PlaceKind::EachFolder, at(".local/share/bottles/bottles")});
    places.push_back({PrefixSource::BottlesFlatpak, PlaceKind::EachFolder,
                      at(".var/app/com.usebottles.bottles/data/bottles/bottles")});
    places.push_back({PrefixSource::PlayOnLinux, PlaceKind::EachFolder, at(".PlayOnLinux/wineprefix")});
    places.push_back({PrefixSource::Proton, PlaceKind::EachPfx, at(".steam/steam/steamapps/compatdata")});
    places.push_back({PrefixSource::Proton, PlaceKind::EachPfx, at(".local/share/Steam/steamapps/compatdata")});
    return places;
}

std::string_view PrefixSourceName(PrefixSource source) { return NamesOf(source).name; }
std::string_view PrefixSourceKey(PrefixSource source) { return NamesOf(source).key; }

// For Proton, ".../compatdata/2536520/pfx/" loses its last slash, its folder "pfx" says nothing,
// and the parent gives "Proton: 2536520". A path that is only "/" keeps its slash, and the whole
// path stands in when there is no folder name.
std::string PrefixName(PrefixSource source, std::string_view prefixPath) {
    std::string path(prefixPath);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::string folder = FileNameOfPath(path);
    if (source == PrefixSource::Proton && folder == "pfx") folder = FileNameOfPath(FolderOfPath(path));
    return std::string(PrefixSourceName(source)) + ": " + (folder.empty() ? path : folder);
}

// Reads line by line instead of parsing YAML. The first prefix: line inside the game: section
// decides, even when its value is refused.
std::optional<std::string> LutrisPrefix(std::string_view yml, const std::string& home) {
    bool inGame = false;
    std::size_t start = 0;
    while (start < yml.size()) {
        std::size_t end = yml.find('\n', start);
        if (end == std::string_view::npos) end = yml.size();
        const std::string_view line = yml.substr(start, end - start);
        start = end + 1;
        const std::string_view text = Trimmed(line);
        // Comes before the test for a top-level line: an unindented comment must not end the game:
        // section, and line.front() needs a line that is not empty.
        if (text.empty() || text.front() == '#') continue;
        const bool topLevel = line.front() != ' ' && line.front() != '\t';
        if (topLevel) {
            // Any other unindented line closes the section, so a prefix: under another key is
            // passed over.
            inGame = text == "game:";
            continue;
        }
        static constexpr std::string_view kKey = "prefix:";
        if (!inGame || text.substr(0, kKey.size()) != kKey) continue;
        std::string prefix = Scalar(text.substr(kKey.size()));
        // Only the user's own "~" is replaced; "~bob/x" stays as written and fails the next test
        // for a leading slash.
        if (prefix == "~" || prefix.starts_with("~/")) prefix = home + prefix.substr(1);
        if (prefix.empty() || prefix.front() != '/') return std::nullopt;
        return prefix;
    }
    return std::nullopt;
}

void MakeNamesUnique(std::vector<FoundPrefix>& found) {
    std::map<std::string, int> seen;
    for (FoundPrefix& prefix : found) {
        // Counts under the name as it was before a number is added, so three prefixes called
        // "Wine: a" become "Wine: a", "Wine: a (2)" and "Wine: a (3)".
        const int count = ++seen[prefix.name];
        if (count > 1) prefix.name += " (" + std::to_string(count) + ")";
    }
}

std::string RegistryMissText(const SavePathLookup& lookup) {
    // Copied into strings so that they can be joined with + below.
    const std::string key(kGameRegistryKey), value(kSavePathValue);
    switch (lookup.miss) {
    case RegistryMiss::None: return {};
    case RegistryMiss::NoHive: return "cannot read " + lookup.hive + ": " + lookup.hiveReason;
    case RegistryMiss::NotAHive: return lookup.hive + " is not a Wine registry file";
    case RegistryMiss::NoKey: return lookup.hive + " has no key " + key + " (nor its Wow6432Node twin)";
    case RegistryMiss::NoValue: return "the key " + key + " in " + lookup.hive + " has no value \"" + value + "\"";
    case RegistryMiss::NotText: return "the value \"" + value + "\" in " + lookup.hive + " is not text";
    case RegistryMiss::TooLong:
        return "the value \"" + value + "\" in " + lookup.hive + " is longer than " +
               std::to_string(kRegistryValueLimit) + " characters";
    }
    return {};
}

}  // namespace kestrune
