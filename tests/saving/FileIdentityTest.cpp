// The hash of a file's bytes: the same bytes give the same value however they are fed, and
// any change of a byte or of the length changes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "saving/FileIdentity.h"

namespace kestrune::savingtest {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Counting(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = std::uint8_t(i * 7 + 3);
    return bytes;
}

TEST(ContentHash, TheSameBytesGiveTheSameValueHoweverTheyAreCut) {
    const Bytes bytes = Counting(1000);
    const std::uint64_t whole = HashOfBytes(bytes);
    for (std::size_t piece : {1u, 3u, 7u, 8u, 9u, 4096u}) {
        ContentHash hash;
        for (std::size_t at = 0; at < bytes.size(); at += piece)
            hash.Add(std::span(bytes).subspan(at, std::min(piece, bytes.size() - at)));
        EXPECT_EQ(hash.Value(), whole) << "pieces of " << piece;
    }
}

TEST(ContentHash, AnyChangedByteOrLengthChangesTheValue) {
    const Bytes bytes = Counting(765);
    const std::uint64_t original = HashOfBytes(bytes);
    for (std::size_t at : {0u, 1u, 7u, 8u, 500u, 764u}) {
        Bytes changed = bytes;
        changed[at] ^= 0x01;
        EXPECT_NE(HashOfBytes(changed), original) << "byte " << at;
    }
    Bytes longer = bytes;
    longer.push_back(0);
    Bytes shorter(bytes.begin(), bytes.end() - 1);
    EXPECT_NE(HashOfBytes(longer), original);
    EXPECT_NE(HashOfBytes(shorter), original);
    // Zero bytes count as bytes: files of nothing but zeros differ by their length.
    EXPECT_NE(HashOfBytes(Bytes{}), HashOfBytes(Bytes{0}));
    EXPECT_NE(HashOfBytes(Bytes(8, 0)), HashOfBytes(Bytes(16, 0)));
}

}  // namespace
}  // namespace kestrune::savingtest
