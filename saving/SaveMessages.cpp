#include "saving/SaveMessages.h"

#include <cstdio>

namespace kestrune::messages {

std::string Format(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    auto next = args.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && next != args.end()) {
            std::size_t length = 0, width = 0;
            if (text.compare(i, 2, "%s") == 0 || text.compare(i, 2, "%X") == 0 || text.compare(i, 2, "%d") == 0)
                length = 2;
            else if (text.compare(i, 3, "%0X") == 0) length = 3;
            else if (text.compare(i, 3, "%2d") == 0) length = 3, width = 2;
            if (length) {
                if (next->size() < width) out.append(width - next->size(), ' ');
                out += *next++;
                i += length - 1;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string Hex(FileCause cause) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%X", unsigned(cause));
    return digits;
}

std::string OpenForReadingFailed(std::string_view path, FileCause cause) {
    return Format(kOpenForReadingFailed, {path, Hex(cause)});
}

std::string CopyFailed(std::string_view source, std::string_view destination, const FileResult& result) {
    return Format(kCopyFailed, {source, destination, Hex(result.cause), result.reason});
}

std::string WriteFailed(std::string_view path, const FileResult& result) {
    return Format(kWriteFailed, {path, Hex(result.cause), result.reason});
}

std::string SearchFailed(std::string_view folder, const FileResult& result) {
    return Format(kSearchFailed, {folder, Hex(result.cause), result.reason});
}

std::string WithLine(std::string text, std::string_view line) {
    if (line.empty()) return text;
    text += '\n';
    text += line;
    return text;
}

}  // namespace kestrune::messages
