#pragma once
// A file image as the moments of the edit history keep it: a base that many moments share and
// the runs of bytes where this moment differs from it. The inventory dialog rewrites a few
// records of a file of up to 8 MiB; a moment after it keeps those records, not the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kestrune {

struct ImageRun {
    std::size_t offset = 0;
    std::vector<std::uint8_t> bytes;

    bool operator==(const ImageRun&) const = default;
};

struct SharedImage {
    std::shared_ptr<const std::vector<std::uint8_t>> base;
    std::vector<ImageRun> runs;  // in rising offsets, apart from each other

    std::vector<std::uint8_t> Bytes() const;
    // What this moment keeps beside its base.
    std::size_t RunBytes() const;
};

// `image` as runs over the base of `latest` where it differs little from it, else as a base of
// its own (no latest, another length, or runs over more than a quarter of the image).
SharedImage ShareImage(const std::vector<std::uint8_t>& image, const SharedImage* latest);

}  // namespace kestrune
