#include "saving/LoadRoad.h"

#include <cstdint>
#include <vector>

namespace kestrune {

LoadedFile LoadCharacterFile(FileServices& files, const std::string& path) {
    std::vector<std::uint8_t> image;
    if (FileResult read = files.ReadWholeFile(path, image, kMaxFileSize + 1); !read.ok())
        return read;
    auto checked = CheckCharacterImage(std::move(image));
    if (auto* refusal = std::get_if<Refusal>(&checked)) return std::move(*refusal);
    return std::move(std::get<CheckedImage>(checked));
}

}  // namespace kestrune
