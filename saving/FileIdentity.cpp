#include "saving/FileIdentity.h"

#include <cstring>

namespace kestrune {

namespace {

// The multiplier and shift of the 64-bit murmur mix.
constexpr std::uint64_t kMultiplier = 0xC6A4A7935BD1E995ull;
constexpr int kShift = 47;

std::uint64_t Mixed(std::uint64_t word) {
    word *= kMultiplier;
    word ^= word >> kShift;
    return word * kMultiplier;
}

}  // namespace

void ContentHash::AddWord(std::uint64_t word) {
    m_state ^= Mixed(word);
    m_state *= kMultiplier;
}

void ContentHash::Add(std::span<const std::uint8_t> bytes) {
    m_length += bytes.size();
    std::size_t at = 0;
    while (m_pendingCount != 0 && at < bytes.size()) {
        m_pending |= std::uint64_t(bytes[at++]) << (8 * m_pendingCount);
        if (++m_pendingCount == 8) {
            AddWord(m_pending);
            m_pending = 0;
            m_pendingCount = 0;
        }
    }
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof word);  // the machine's order: values never leave the run
        AddWord(word);
    }
    for (; at < bytes.size(); ++at) m_pending |= std::uint64_t(bytes[at]) << (8 * m_pendingCount++);
}

std::uint64_t ContentHash::Value() const {
    // The unfinished word and the length go in last, so that bytes and their count both count.
    std::uint64_t state = m_state;
    if (m_pendingCount != 0) state = (state ^ Mixed(m_pending)) * kMultiplier;
    state = (state ^ Mixed(m_length)) * kMultiplier;
    state ^= state >> kShift;
    state *= kMultiplier;
    return state ^ (state >> kShift);
}

std::uint64_t HashOfBytes(std::span<const std::uint8_t> bytes) {
    ContentHash hash;
    hash.Add(bytes);
    return hash.Value();
}

}  // namespace kestrune
