/*
 * Works on names as plain text and never touches the disk. Paths are cut and joined byte by byte
 * around '/', which is sound in UTF-8 because no multi-byte character contains an ASCII byte.
 * Comparison works on code points instead: file text is decoded, each letter is folded, and the
 * result is matched against the stored Latin-1 name folded the same way. The functions share no
 * state and can be called in any order.
 */
#include "saving/SaveNames.h"

#include "charfile/Latin1Text.h"

#include <cstdint>
#include <vector>

namespace kestrune {

std::string FolderOfPath(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    // "/Bob.d2s" must not give "", which JoinPath takes as no folder and would turn into a
    // relative name.
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::string FileNameOfPath(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string path(folder);
    if (path.back() != '/') path += '/';
    return path += name;
}

// With no match rfind gives npos, which substr takes as "to the end". "Bob.v2.d2s" cut at '.'
// gives "Bob.v2" here, "Bob" from CutAtFirst.
std::string CutAtLast(std::string_view text, char ch) { return std::string(text.substr(0, text.rfind(ch))); }

std::string CutAtFirst(std::string_view text, char ch) { return std::string(text.substr(0, text.find(ch))); }

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // An empty `what` would match everywhere without moving `pos`, and the loop would never
        // end.
        if (!what.empty() && text.compare(pos, what.size(), what) == 0) {
            out += with;
            pos += what.size();
        } else {
            out += text[pos++];
        }
    }
    return out;
}

std::string SaveBaseName(std::string_view path) { return ReplaceAll(FileNameOfPath(path), ".d2s", ""); }

std::string NameAsFileText(std::string_view latin1Name) { return Latin1ToUtf8(latin1Name); }

namespace {

// The characters of UTF-8 text, or nothing when it is not valid UTF-8.
bool DecodeUtf8(std::string_view text, std::vector<std::uint32_t>& codes) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t code = lead;
        if (lead >= 0x80) {
            // 0x80-0xBF only continue a character, and 0xC0 or 0xC1 could only start an overlong
            // form.
            if (lead >= 0xC2 && lead <= 0xDF) extra = 1, code = lead & 0x1F;
            else if (lead >= 0xE0 && lead <= 0xEF) extra = 2, code = lead & 0x0F;
            else if (lead >= 0xF0 && lead <= 0xF4) extra = 3, code = lead & 0x07;
            else return false;
        }
        if (extra > 0 && i + std::size_t(extra) >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and codes past 0x10FFFF are refused: E0 80 80 decodes to 0,
        // below 0x800.
        if ((extra == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF))) return false;
        codes.push_back(code);
        i += std::size_t(extra) + 1;
    }
    return true;
}

std::uint32_t FoldCase(std::uint32_t code) {
    if (code >= 'A' && code <= 'Z') return code + 32;
    // 0xD7 (×) is no letter; adding 32 would make it ÷.
    if (code >= 0xC0 && code <= 0xDE && code != 0xD7) return code + 32;
    return code;
}

}  // namespace

std::u32string FoldedFileName(std::string_view fileText) {
    std::vector<std::uint32_t> codes;
    if (!DecodeUtf8(fileText, codes)) {
        // A failed decode leaves the characters before the bad byte in `codes`.
        codes.clear();
        for (unsigned char ch : fileText) codes.push_back(ch);
    }
    std::u32string folded;
    folded.reserve(codes.size());
    for (std::uint32_t code : codes) folded += char32_t(FoldCase(code));
    return folded;
}

// Latin-1 bytes are already code points: the stored byte 0xDE and the file's C3 9E both fold to
// 0xFE.
bool SameCharacterName(std::string_view latin1Name, std::string_view baseName) {
    std::u32string name;
    for (unsigned char ch : latin1Name) name += char32_t(FoldCase(ch));
    return name == FoldedFileName(baseName);
}

bool NamesOpenStream(std::string_view path) {
    return path.starts_with("/proc/") || path.starts_with("/dev/fd/") || path == "/dev/stdin" ||
           path == "/dev/stdout" || path == "/dev/stderr";
}

}  // namespace kestrune
