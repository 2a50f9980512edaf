/*
 * Builds the templates for temporary files and recognizes the finished names. Both functions rely
 * on the same marker and unique length, so the pattern must change in both together.
 */
#include "saving/TempFileNames.h"

#include "saving/SaveNames.h"

namespace kestrune {

namespace {

bool IsUniqueChar(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

}  // namespace

std::string TempFileTemplate(std::string_view targetFileName) {
    // The dot, the 10-character marker and the six X's take 17 characters; the target's name gets
    // the rest.
    const std::size_t room = kLongestFileName - 1 - kTempMarker.size() - kTempUniqueChars;
    std::string name = ".";
    name += targetFileName.substr(0, room);
    name += kTempMarker;
    name.append(kTempUniqueChars, 'X');
    return name;
}

bool IsTempFileOf(std::string_view entryName, std::string_view baseName) {
    // The closing dot keeps "Bob" from claiming Bobby's files.
    const std::size_t prefix = 1 + baseName.size() + 1;  // "." + base + "."
    const std::size_t suffix = kTempMarker.size() + kTempUniqueChars;
    // For "Bob" the minimum is 5 + 16 = 21 characters, so prefix and suffix cannot overlap.
    if (baseName.empty() || entryName.size() < prefix + suffix) return false;
    if (entryName[0] != '.' || entryName.substr(1, baseName.size()) != baseName || entryName[prefix - 1] != '.')
        return false;
    const std::string_view tail = entryName.substr(entryName.size() - suffix);
    if (tail.substr(0, kTempMarker.size()) != kTempMarker) return false;
    for (char ch : tail.substr(kTempMarker.size()))
        if (!IsUniqueChar(ch)) return false;
    return true;
}

}  // namespace kestrune
