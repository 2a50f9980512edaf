/*
 * Both functions hand a zone choice and a format to TimeText, which falls back to the plain
 * decimal seconds when no date text can be made.
 */
#include "saving/FileTimeText.h"

#include <ctime>

namespace kestrune {

namespace {

std::string TimeText(std::int64_t seconds, bool local, const char* format) {
    const std::time_t time = std::time_t(seconds);
    std::tm parts{};
    // Null means the year does not fit the int in std::tm.
    if ((local ? ::localtime_r(&time, &parts) : ::gmtime_r(&time, &parts)) == nullptr) return std::to_string(seconds);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, format, &parts);
    // A length of 0 means the text did not fit, and the buffer is then unspecified.
    return length ? std::string(text, length) : std::to_string(seconds);
}

}  // namespace

std::string LocalTimeText(std::int64_t secondsSince1970) {
    return TimeText(secondsSince1970, true, "%Y-%m-%d %H:%M:%S");
}

std::string UtcTimeText(std::int64_t secondsSince1970) {
    return TimeText(secondsSince1970, false, "%Y-%m-%dT%H:%M:%SZ");
}

}  // namespace kestrune
