#pragma once
// A file's modification time as people read it: local time for what is shown, UTC in the
// ISO form for what programs read.
#include <cstdint>
#include <string>

namespace kestrune {

// "2026-12-25 21:34:27" in the local time zone.
std::string LocalTimeText(std::int64_t secondsSince1970);

// "2026-12-25T21:34:27Z".
std::string UtcTimeText(std::int64_t secondsSince1970);

}  // namespace kestrune
