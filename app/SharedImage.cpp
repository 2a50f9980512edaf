#include "app/SharedImage.h"

#include <algorithm>
#include <cstring>

namespace kestrune {

namespace {

// Runs closer than this are one run: a run costs more than a few equal bytes inside it.
constexpr std::size_t kJoin = 32;
// Runs over more than this part of the image (a quarter) make it a base of its own.
constexpr std::size_t kMostRunsPart = 4;
// Compared a block at a time with memcmp until the first block that differs.
constexpr std::size_t kBlock = 256;

std::size_t FirstDifference(const std::uint8_t* a, const std::uint8_t* b, std::size_t from, std::size_t size) {
    while (from + kBlock <= size && std::memcmp(a + from, b + from, kBlock) == 0) from += kBlock;
    while (from < size && a[from] == b[from]) ++from;
    return from;
}

}  // namespace

std::vector<std::uint8_t> SharedImage::Bytes() const {
    std::vector<std::uint8_t> bytes = base ? *base : std::vector<std::uint8_t>{};
    for (const ImageRun& run : runs) std::copy(run.bytes.begin(), run.bytes.end(), bytes.begin() + std::ptrdiff_t(run.offset));
    return bytes;
}

std::size_t SharedImage::RunBytes() const {
    std::size_t bytes = 0;
    for (const ImageRun& run : runs) bytes += sizeof(ImageRun) + run.bytes.size();
    return bytes;
}

SharedImage ShareImage(const std::vector<std::uint8_t>& image, const SharedImage* latest) {
    const auto own = [&] { return SharedImage{std::make_shared<const std::vector<std::uint8_t>>(image), {}}; };
    if (!latest || !latest->base || latest->base->size() != image.size()) return own();
    const std::uint8_t* base = latest->base->data();
    const std::uint8_t* now = image.data();
    const std::size_t size = image.size();
    SharedImage shared{latest->base, {}};
    std::size_t kept = 0;
    for (std::size_t at = FirstDifference(base, now, 0, size); at < size; at = FirstDifference(base, now, at, size)) {
        std::size_t end = at + 1;
        for (std::size_t i = end; i < size && i < end + kJoin; ++i)
            if (base[i] != now[i]) end = i + 1;
        kept += end - at;
        if (kept > size / kMostRunsPart) return own();
        shared.runs.push_back({at, std::vector<std::uint8_t>(now + at, now + end)});
        at = end;
    }
    return shared;
}

}  // namespace kestrune
