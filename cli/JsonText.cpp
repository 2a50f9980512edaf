#include "cli/JsonText.h"

#include <cstdio>

namespace kestrune::cli {

std::string JsonText(std::string_view utf8) {
    std::string out = "\"";
    for (const unsigned char ch : utf8) {
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (ch < 0x20 || ch == 0x7F) {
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

}  // namespace kestrune::cli
