#pragma once
// The copy loop of CopyToNewFile, apart from the system calls so that its reads can be seen.
#include <array>
#include <cstddef>
#include <cstdint>

namespace kestrune {

inline constexpr std::size_t kCopyChunkSize = 4096;

// Reads up to 4096 bytes at a time and writes what each read gave, until a read gives 0
// bytes. `read(buffer, size)` returns the count read or -errno; `write(buffer, size)` writes
// all of it and returns 0 or an errno. Returns 0 or the errno of the step that failed.
template <class Read, class Write>
int CopyChunks(Read&& read, Write&& write) {
    std::array<std::uint8_t, kCopyChunkSize> buffer;
    for (;;) {
        const long got = read(buffer.data(), buffer.size());
        if (got < 0) return int(-got);
        if (got == 0) return 0;
        if (const int error = write(buffer.data(), std::size_t(got))) return error;
    }
}

}  // namespace kestrune
