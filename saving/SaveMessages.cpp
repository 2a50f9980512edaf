/*
 * Fills the failure texts from a file result: the paths first, then the cause as hexadecimal
 * digits, then the system's reason. The order of the arguments must match the placeholders in the
 * header's texts.
 */
#include "saving/SaveMessages.h"

#include <cstdio>

namespace kestrune::messages {

std::string Hex(FileCause cause) {
    char digits[16];
    // The texts carry the "0x" themselves, so only digits are made here: a cause of 13 reads "0xD"
    // in the message.
    std::snprintf(digits, sizeof digits, "%X", unsigned(cause));
    return digits;
}

std::string OpenForReadingFailed(std::string_view path, const FileResult& result) {
    const std::string text = Format(kOpenForReadingFailed, {path, Hex(result.cause)});
    // This text has no place for the reason, so it is wrapped in a second one; an empty reason
    // skips that and leaves no empty brackets.
    return result.reason.empty() ? text : Format(kFailureReason, {text, result.reason});
}

std::string CopyFailed(std::string_view source, std::string_view destination, const FileResult& result) {
    return Format(kCopyFailed, {source, destination, Hex(result.cause), result.reason});
}

std::string WriteFailed(std::string_view path, const FileResult& result) {
    return Format(kWriteFailed, {path, Hex(result.cause), result.reason});
}

std::string ReadFailed(std::string_view path, const FileResult& result) {
    return Format(kReadFailed, {path, Hex(result.cause), result.reason});
}

std::string SearchFailed(std::string_view folder, const FileResult& result) {
    // A path with no folder part searches the current folder.
    return Format(kSearchFailed, {folder.empty() ? std::string_view(".") : folder, Hex(result.cause), result.reason});
}

std::string WithLine(std::string text, std::string_view line) {
    // An empty line adds no line break either, so callers can pass an optional last line
    // unchecked.
    if (line.empty()) return text;
    text += '\n';
    text += line;
    return text;
}

}  // namespace kestrune::messages
