#pragma once
// Cause codes of a failed file operation, as the editor shows them ("Exception error = 0x2").
// The file services (platform/files) map the system's errors to them.
#include <cstdint>

namespace kestrune {

enum class FileCause : std::uint32_t {
    None = 0,
    Generic = 1,
    NotFound = 2,
    BadPath = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidFile = 6,
    RemoveCurrentFolder = 7,
    FolderFull = 8,
    BadSeek = 9,
    HardwareIO = 10,
    SharingViolation = 11,
    LockViolation = 12,
    DiskFull = 13,
    EndOfFile = 14,
};

}  // namespace kestrune
