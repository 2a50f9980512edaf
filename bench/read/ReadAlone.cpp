// A character file read as show reads it, into the image it is held in, and nothing else: no
// check, no listing. Timed beside cat and show, it parts what holding the bytes costs from what
// show does with them.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "charfile/CheckCharacterFile.h"
#include "platform/files/PosixFileServices.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestrune-bench-read FILE\n");
        return 2;
    }
    std::vector<std::uint8_t> image;
    const kestrune::FileResult read =
        kestrune::PosixFileServices().ReadWholeFile(argv[1], image, kestrune::kMaxFileSize + 1);
    if (!read.ok()) {
        std::fprintf(stderr, "kestrune-bench-read: %s: %s\n", argv[1], read.reason.c_str());
        return 1;
    }
    std::printf("%zu\n", image.size());
    return 0;
}
