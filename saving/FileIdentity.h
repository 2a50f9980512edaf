#pragma once
// What a file that was read was: where it lives (device and inode), its size and modification
// time as the system gave them, and a hash of its bytes. Two identities that differ in
// anything mean the file was replaced or written since (a rewrite within the same tick of the
// clock still changes the hash; one that keeps size, time and bytes changed nothing).
#include <cstddef>
#include <cstdint>
#include <span>

namespace kestrune {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::uint64_t contentHash = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// True when the file now is not the file that was read.
inline bool FileChangedSince(const FileIdentity& read, const FileIdentity& now) { return read != now; }

// A 64-bit hash of a run of bytes, fed in pieces of any size: the same bytes give the same
// value however they are cut. Not cryptographic: it tells a changed file from the same one,
// eight bytes at a time.
class ContentHash {
public:
    void Add(std::span<const std::uint8_t> bytes);
    std::uint64_t Value() const;

private:
    void AddWord(std::uint64_t word);

    std::uint64_t m_state = 0x9E3779B97F4A7C15ull;
    std::uint64_t m_length = 0;
    std::uint64_t m_pending = 0;  // the bytes of a word not yet complete, lowest first
    unsigned m_pendingCount = 0;
};

std::uint64_t HashOfBytes(std::span<const std::uint8_t> bytes);

}  // namespace kestrune
