// Character names: the file holds 8-bit Latin-1 characters; terminals and file names use UTF-8.
#include "charfile/Latin1Text.h"

namespace kestrune {

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string out;
    for (unsigned char ch : latin1) {
        if (ch < 0x80) {
            out += char(ch);
        } else {
            out += char(0xC0 | (ch >> 6));
            out += char(0x80 | (ch & 0x3F));
        }
    }
    return out;
}

std::optional<std::string> Utf8ToLatin1(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto ch = static_cast<unsigned char>(utf8[i]);
        if (ch < 0x80) {
            out += char(ch);
            continue;
        }
        // Only two-byte sequences reach U+00FF: C2 80 .. C3 BF.
        if ((ch == 0xC2 || ch == 0xC3) && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            if ((next & 0xC0) == 0x80) {
                out += char(((ch & 0x1F) << 6) | (next & 0x3F));
                ++i;
                continue;
            }
        }
        return std::nullopt;
    }
    return out;
}

}  // namespace kestrune
