#pragma once
// The places where players keep Wine prefixes, how a prefix found there is named, and what the
// search over them found. The search itself reads the disk (platform/files/PrefixSearch.h);
// what is decided here is pure.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "saving/SavePathLookup.h"

namespace kestrune {

// Who keeps the prefixes of a place.
enum class PrefixSource {
    WinePrefixVariable,  // $WINEPREFIX
    Wine,                // ~/.wine and ~/.local/share/wineprefixes/*
    Lutris,              // the prefix: of ~/.config/lutris/games/*.yml, and ~/Games/*
    Bottles,             // ~/.local/share/bottles/bottles/*
    BottlesFlatpak,      // the same inside the Flatpak's data folder
    PlayOnLinux,         // ~/.PlayOnLinux/wineprefix/*
    Proton,              // Steam's compatdata/*/pfx
};

// How a place holds its prefixes.
enum class PlaceKind {
    Prefix,       // the folder is the prefix
    EachFolder,   // every folder in it is one
    EachPfx,      // every folder in it holds one, as its pfx folder (Proton)
    LutrisGames,  // every *.yml in it names one on its game's prefix: line
};

struct PrefixPlace {
    PrefixSource source;
    PlaceKind kind;
    std::string folder;
};

// Every place, in the order they are searched (and listed): $WINEPREFIX (when not empty)
// first, then ~/.wine, wineprefixes, Lutris, Bottles, PlayOnLinux, Proton (none of these
// when `home` is empty).
std::vector<PrefixPlace> PrefixPlaces(const std::string& home, const std::string& winePrefixVariable);

// "WINEPREFIX", "Wine", "Lutris", "Bottles", "Bottles (Flatpak)", "PlayOnLinux", "Proton".
std::string_view PrefixSourceName(PrefixSource source);
// The same as a word for programs: "wineprefix", "wine", "lutris", "bottles",
// "bottles-flatpak", "playonlinux", "proton".
std::string_view PrefixSourceKey(PrefixSource source);

// The name a player tells a prefix by: the tool and the prefix's folder ("Lutris: diablo-ii"),
// for Proton the game's number whose pfx it is ("Proton: 2536520").
std::string PrefixName(PrefixSource source, std::string_view prefixPath);

// The prefix: of the game: section of a Lutris game file, "~/" taken as `home`. Nothing when
// it has none or names no absolute path.
std::optional<std::string> LutrisPrefix(std::string_view yml, const std::string& home);

// One prefix the search found.
struct FoundPrefix {
    PrefixSource source = PrefixSource::Wine;
    std::string name;    // PrefixName, made unique among those found ("... (2)")
    std::string path;    // the prefix folder
    std::string origin;  // where it was found: the place's folder, or the Lutris game file
    SavePathLookup lookup;   // what its registry says
    std::string saveFolder;  // the save folder, when it has one that is a folder
    std::string problem;     // otherwise why not ("" when it has one)
};

// A repeated name gets " (2)", " (3)", ... in the order found.
void MakeNamesUnique(std::vector<FoundPrefix>& found);

// Why a lookup gave no save folder, in a few words: "cannot read /p/system.reg: Permission
// denied", "/p/system.reg has no key Software\Blizzard Entertainment\Diablo II". Empty when it
// gave one.
std::string RegistryMissText(const SavePathLookup& lookup);

}  // namespace kestrune
