// The tests a file must pass before anything is taken from it: the right game version, and
// every position that loading computes inside the image.
#include "charfile/CheckCharacterFile.h"

#include <algorithm>
#include <span>
#include <string>

#include "charfile/ByteOrder.h"
#include "charfile/CharacterLayout.h"
#include "inventory/ItemWalk.h"

namespace kestrune {

namespace {

// Decides whether a loaded image can be edited, testing from the outside in: signature, header
// size and version, total size, stats layout, class and title bytes, then the item list. Each test
// relies on the earlier ones, which have shown that the bytes it reads are there, so the order
// matters. The first failure ends the check with a message for the user. What is learned on the
// way goes into the caller's CheckedFile, which loading uses for its positions.
Refusal Refuse(std::string message) { return Refusal{std::move(message)}; }

std::string Bytes(std::size_t count) { return std::to_string(count) + (count == 1 ? " byte" : " bytes"); }

Refusal CutShort(std::size_t size, std::size_t needed) {
    return Refuse("This character file is cut short: it holds " + Bytes(size) +
                  ", but its stats, skills and item list header need " + Bytes(needed) +
                  ". The file is not loaded.");
}

}  // namespace

std::optional<Refusal> CheckCharacterFile(const std::vector<std::uint8_t>& image) {
    CheckedFile found;
    return CheckCharacterFile(image, found);
}

// An empty result means the file passed. Parts of `found` are already written when a later test
// refuses, so use it only after a pass.
std::optional<Refusal> CheckCharacterFile(const std::vector<std::uint8_t>& image, CheckedFile& found) {
    using namespace layout;
    const std::size_t size = image.size();

    // The size test comes first so that std::equal never reads past the end of a short or empty
    // image.
    if (size < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), image.begin()))
        return Refuse("This is not a Diablo II character file: it does not begin with the "
                      "character file signature 55 AA 55 AA. The file is not loaded.");

    if (size < kHeaderSize) return CutShort(size, StatsLayoutFor(0, 0, 0).firstRecord());
    const std::uint32_t version = Load32(image.data() + kVersionOffset);
    if (version != kSupportedVersion)
        return Refuse("This character file has file version " + std::to_string(version) +
                      ". Only characters of Diablo II 1.00-1.06 (file version 71) can be "
                      "edited: a file of a later version read by this layout and saved back "
                      "would be destroyed. The file is not loaded.");

    if (size > kMaxFileSize)
        // Readers stop one byte past the limit, so the true length is not known here.
        return Refuse("This file is longer than " + Bytes(kMaxFileSize) +
                      ", far more than any character file. The file is not loaded.");

    // The mask decides every later position; without it the smallest layout is the need.
    if (size <= kStatMaskHighOffset) return CutShort(size, StatsLayoutFor(0, 0, 0).firstRecord());
    // Both mask bytes, at 562 and 563, are known to be inside the image here.
    const StatsLayout stats =
        StatsLayoutFor(image[kStatMaskLowOffset], image[kStatMaskHighOffset], image[kStatusOffset]);
    found.stats = stats;
    if (size < stats.firstRecord()) return CutShort(size, stats.firstRecord());

    // ReadSkills uses this byte unclamped as the row of m_skillLevels, so 5 or more would index
    // past the last class.
    if (image[kClassOffset] > kMaxClassIndex)
        return Refuse("This character file is damaged: its class byte is " +
                      std::to_string(image[kClassOffset]) +
                      ", but only 0 to 4 (Amazon to Barbarian) exist. The file is not loaded.");

    if (image[kTitleOffset] >= kTitleLimit)
        return Refuse("This character file is damaged: its title byte is " +
                      std::to_string(image[kTitleOffset]) +
                      ", but title bytes run from 0 to 15. The file is not loaded.");

    // The whole 16-bit count is tested because later walks use only its low 8 bits: 256 would look
    // like an empty list to them.
    const unsigned count = Load16(image.data() + stats.itemCount());
    if (count > kMaxTopLevelRecords)
        return Refuse("This character file is damaged: its item list claims " + std::to_string(count) +
                      " items, more than the " + std::to_string(kMaxTopLevelRecords) +
                      " a character file can hold. The file is not loaded.");

    // Each top-level record with its socketed records must lie inside the image.
    const ItemListExtent extent = MeasureItemList(std::span(image).subspan(stats.firstRecord()), count);
    // The extent was measured from the first record, so its end is moved by firstRecord() to
    // become a position in the image.
    found.topLevelCount = count;
    found.socketedCount = extent.socketed;
    found.itemListEnd = stats.firstRecord() + extent.end;
    if (!extent.complete)
        return Refuse("This character file is damaged or cut short: the records of its " +
                      std::to_string(count) + " items run past the end of the file (" + Bytes(size) +
                      "). The file is not loaded.");

    return std::nullopt;
}

}  // namespace kestrune
