/*
 * Turns the usual places into a list of Wine prefixes, each with either its save folder or the
 * reason there is none. Places become candidates first, in the order PrefixPlaces gives them; then
 * each candidate is reduced to its real path, so that a second route to the same prefix is
 * dropped, and the survivors are examined through LookUpSavePath. Failures on the way are carried
 * as text in `problem` and do not end the search. The first candidate for a prefix wins, so the
 * order of places decides which source and origin are reported.
 */
#include "platform/files/PrefixSearch.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "platform/files/PosixFileServices.h"
#include "platform/files/WineRegistry.h"
#include "saving/SaveNames.h"

namespace kestrune {

namespace {

namespace fs = std::filesystem;

// A Lutris game file is a few hundred bytes; more is not one.
constexpr std::size_t kGameFileLimit = 1 << 20;

// `origin` is where the candidate was come upon: the place's folder, or the Lutris game file that
// names the prefix.
struct Candidate {
    PrefixSource source;
    std::string path;
    std::string origin;
};

// The names in `folder` whose entries `keep` takes, sorted.
template <typename Keep>
std::vector<std::string> NamesIn(const std::string& folder, Keep keep) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened sets `error`, so the loop never starts and the result is
    // empty; an error while stepping ends it with the names gathered so far.
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        // A separate error code, so that one entry whose type cannot be read does not end the
        // walk.
        std::error_code ignored;
        if (keep(*it, ignored)) names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified; sorting makes the list, and the choice between duplicates,
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// The folders and links in `folder` (a link that leads nowhere is a prefix that cannot be
// read, and is listed as one).
std::vector<std::string> FoldersIn(const std::string& folder) {
    return NamesIn(folder, [](const fs::directory_entry& entry, std::error_code& ignored) {
        return entry.is_directory(ignored) || entry.is_symlink(ignored);
    });
}

std::vector<std::string> GameFilesIn(const std::string& folder) {
    return NamesIn(folder, [](const fs::directory_entry& entry, std::error_code& ignored) {
        return entry.path().filename().string().ends_with(".yml") && entry.is_regular_file(ignored);
    });
}

// The text of a file of at most `kGameFileLimit` bytes; "" when it is longer or unreadable.
std::string ReadSmallFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    // Asking for one byte past the limit lets a file that is too long be told from one of exactly
    // the limit.
    if (!PosixFileServices().ReadWholeFile(path, bytes, kGameFileLimit + 1).ok() || bytes.size() > kGameFileLimit)
        return {};
    return std::string(bytes.begin(), bytes.end());
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void AddCandidates(const PrefixPlace& place, const std::string& home, std::vector<Candidate>& out) {
    switch (place.kind) {
    case PlaceKind::Prefix:
        // $WINEPREFIX is asked about even when it is missing; ~/.wine only when it is there.
        if (place.source == PrefixSource::WinePrefixVariable || IsFolder(place.folder))
            out.push_back({place.source, place.folder, place.folder});
        break;
    case PlaceKind::EachFolder:
        // No IsFolder check here: a dangling link must stay a candidate so that Identity can
        // report it.
        for (const std::string& name : FoldersIn(place.folder))
            out.push_back({place.source, JoinPath(place.folder, name), place.folder});
        break;
    case PlaceKind::EachPfx:
        for (const std::string& name : FoldersIn(place.folder)) {
            const std::string pfx = JoinPath(JoinPath(place.folder, name), "pfx");
            if (IsFolder(pfx)) out.push_back({place.source, pfx, place.folder});
        }
        break;
    case PlaceKind::LutrisGames:
        for (const std::string& name : GameFilesIn(place.folder)) {
            const std::string file = JoinPath(place.folder, name);
            if (const auto prefix = LutrisPrefix(ReadSmallFile(file), home))
                out.push_back({place.source, *prefix, file});
        }
        break;
    }
}

// The prefix's own folder: the same prefix reached through links is one.
std::string Identity(const std::string& path, std::string& problem) {
    // canonical() needs the whole path to exist. When it fails, the path as spelled serves as the
    // identity, and `problem` goes on to Examine.
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    if (error) {
        problem = "cannot read the prefix " + path + ": " + error.message();
        return path;
    }
    return real.string();
}

FoundPrefix Examine(const Candidate& candidate, std::string problem) {
    FoundPrefix found;
    found.source = candidate.source;
    found.name = PrefixName(candidate.source, candidate.path);
    found.path = candidate.path;
    found.origin = candidate.origin;
    // Looked up even when `problem` is already set, so `lookup` is filled for every prefix. In the
    // chain below the first reason found is kept, and `saveFolder` is set only when none applies.
    found.lookup = LookUpSavePath(candidate.path);
    if (!problem.empty()) {
        found.problem = std::move(problem);
    } else if (!found.lookup.valueReadable) {
        found.problem = RegistryMissText(found.lookup);
    } else if (struct stat info; ::stat(found.lookup.folder.c_str(), &info) != 0) {
        found.problem = "the save folder " + found.lookup.folder + " cannot be read: " + std::strerror(errno);
    } else if (!S_ISDIR(info.st_mode)) {
        found.problem = "the save folder " + found.lookup.folder + " is not a folder";
    } else {
        found.saveFolder = found.lookup.folder;
    }
    return found;
}

}  // namespace

std::vector<FoundPrefix> FindWinePrefixes(const std::string& home, const std::string& winePrefixVariable) {
    std::vector<Candidate> candidates;
    for (const PrefixPlace& place : PrefixPlaces(home, winePrefixVariable)) AddCandidates(place, home, candidates);

    std::vector<FoundPrefix> found;
    std::set<std::string> seen;
    for (const Candidate& candidate : candidates) {
        std::string problem;
        // With ~/.wine a link to /data/wine, both spellings give /data/wine, and the second is
        // skipped before its registry is read.
        if (!seen.insert(Identity(candidate.path, problem)).second) continue;
        found.push_back(Examine(candidate, std::move(problem)));
    }
    // Has to follow the loop, since names can only be compared once the list is complete.
    MakeNamesUnique(found);
    return found;
}

std::vector<FoundPrefix> FindWinePrefixes() { return FindWinePrefixes(HomeFolder(), WinePrefixVariable()); }

}  // namespace kestrune
