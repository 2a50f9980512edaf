#include "saving/LoadRoad.h"

#include <cstdint>
#include <vector>

namespace kestrune {

LoadedFile LoadCharacterFile(FileServices& files, const std::string& path, FileIdentity* readIdentity) {
    std::vector<std::uint8_t> image;
    // The hash of the bytes is only made for a caller that keeps it (show has no use for it).
    FileIdentity identity;
    const FileResult read = readIdentity ? files.ReadIdentifiedFile(path, image, identity, kMaxFileSize + 1)
                                         : files.ReadWholeFile(path, image, kMaxFileSize + 1);
    if (!read.ok()) return read;
    if (readIdentity) *readIdentity = identity;
    auto checked = CheckCharacterImage(std::move(image));
    if (auto* refusal = std::get_if<Refusal>(&checked)) return std::move(*refusal);
    return std::move(std::get<CheckedImage>(checked));
}

std::optional<LoadFailure> FailureOf(const LoadedFile& loaded) {
    if (const auto* read = std::get_if<FileResult>(&loaded)) return LoadFailure{*read, read->reason};
    if (const auto* refusal = std::get_if<Refusal>(&loaded)) return LoadFailure{std::nullopt, refusal->message};
    return std::nullopt;
}

}  // namespace kestrune
