#include "saving/LoadRoad.h"

#include <cstdint>
#include <vector>

namespace kestrune {

LoadedFile LoadCharacterFile(FileServices& files, const std::string& path, FileIdentity* readIdentity) {
    std::vector<std::uint8_t> image;
    FileIdentity identity;
    if (FileResult read = files.ReadIdentifiedFile(path, image, identity, kMaxFileSize + 1); !read.ok())
        return read;
    if (readIdentity) *readIdentity = identity;
    auto checked = CheckCharacterImage(std::move(image));
    if (auto* refusal = std::get_if<Refusal>(&checked)) return std::move(*refusal);
    return std::move(std::get<CheckedImage>(checked));
}

}  // namespace kestrune
