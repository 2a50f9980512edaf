#include "editing/Latin1TextProblem.h"

#include "charfile/Latin1Text.h"
#include "messages/MessageFormat.h"

namespace kestrune {

std::optional<std::string> Latin1TextProblem(std::string_view utf8) {
    if (Utf8ToLatin1(utf8)) return std::nullopt;
    // The first sequence that Latin-1 cannot hold, as typed; text that is not UTF-8 at all is
    // not shown.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        bool valid = length != 0 && i + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        if (!valid) break;
        const std::string_view character = utf8.substr(i, length);
        if (!Utf8ToLatin1(character))
            return messages::Format(messages::kNotLatin1, {utf8, "\"" + std::string(character) + "\""});
        i += length;
    }
    return messages::Format(messages::kNotLatin1, {"?", "bytes that are not UTF-8"});
}

}  // namespace kestrune
