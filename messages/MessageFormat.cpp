/*
 * Copies the pattern to the output and at each '%' tries a width placeholder, then a numbered one,
 * then the plain ones. Width and plain placeholders share one running index, which numbered ones
 * neither use nor move.
 */
#include "messages/MessageFormat.h"

#include <array>
#include <vector>

namespace kestrune::messages {
namespace {

// The placeholders that take the next value in order, longest first.
constexpr std::array<std::string_view, 5> kInOrder = {"%0X", "%lu", "%s", "%d", "%X"};

}  // namespace

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> args(values);
    std::size_t next = 0;
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out += pattern[i];
            continue;
        }
        const std::string_view rest = pattern.substr(i);
        const bool digit = rest.size() >= 2 && rest[1] >= '1' && rest[1] <= '9';
        if (digit && rest.size() >= 3 && rest[2] == 'd' && next < args.size()) {  // "%2d"
            const std::size_t width = std::size_t(rest[1] - '0');
            const std::string_view value = args[next++];
            // "%2d" with "7" gives " 7"; a value wider than the field is not cut.
            if (value.size() < width) out.append(width - value.size(), ' ');
            out += value;
            i += 2;
            continue;
        }
        if (digit && (rest.size() < 3 || rest[2] != 'd') && std::size_t(rest[1] - '1') < args.size()) {
            out += args[std::size_t(rest[1] - '1')];  // "%1"
            ++i;
            continue;
        }
        bool filled = false;
        for (std::string_view placeholder : kInOrder) {
            if (next < args.size() && rest.starts_with(placeholder)) {
                out += args[next++];
                // One less than the length, since the loop's own step passes the last character.
                i += placeholder.size() - 1;
                filled = true;
                break;
            }
        }
        // Only the '%' is copied and the scan resumes right behind it, so in "%%s" the second '%'
        // can still take a value.
        if (!filled) out += '%';
    }
    return out;
}

}  // namespace kestrune::messages
