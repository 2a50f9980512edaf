#include "cli/JsonText.h"

#include <cstdio>

namespace kestrune::cli {

namespace {

// Quotes, backslashes and control characters escaped; with `latin1`, bytes from 0x80 on too,
// as \u00XX of their Latin-1 value.
std::string Escaped(std::string_view text, bool latin1) {
    std::string out = "\"";
    for (const unsigned char ch : text) {
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (ch < 0x20 || ch == 0x7F || (latin1 && ch >= 0x80)) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(ch));
                out += escape;
            } else {
                out += char(ch);
            }
        }
    }
    return out + '"';
}

}  // namespace

std::string JsonText(std::string_view utf8) { return Escaped(utf8, false); }

std::string JsonLatin1Text(std::string_view latin1) { return Escaped(latin1, true); }

}  // namespace kestrune::cli
