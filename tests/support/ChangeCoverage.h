#pragma once
// The change list checked from the bytes: two states are rebuilt, and every byte in which the
// rebuilt files differ must belong to a value the list names (the list is then empty exactly
// when the files are equal), and the count must match the list. The owners of the bytes are
// worked out here, from the file's layout, not from the change list. For the tests and the
// edit fuzzer.
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "charfile/CharacterLayout.h"
#include "charfile/ItemListState.h"
#include "charfile/WriteCharacter.h"
#include "editing/ChangeList.h"
#include "editing/MainFields.h"

namespace kestrune::coverage {

// The keys a differing byte may be listed under: one of them (or a key below one, such as
// "items.backpack" below "items") must be listed.
using Owners = std::vector<std::string>;

inline std::string Key(MainField field) { return std::string(FieldOf(field).name); }

// The owners of a byte of the fixed part (offsets 0 to 580).
inline Owners FixedPartOwners(std::size_t p) {
    using namespace layout;
    using F = MainField;
    const auto in = [p](std::size_t from, std::size_t size) { return p >= from && p < from + size; };
    if (in(kNameOffset, kNameSize)) return {Key(F::Name)};
    if (p == kStatusOffset) return {Key(F::Hardcore)};
    if (p == kTitleOffset) return {Key(F::Title)};
    if (p == kClassOffset) return {Key(F::Class)};
    if (p == kLevelOffset) return {Key(F::Level)};
    if (in(kLocationOffset, 2)) return {Key(F::Location), Key(F::Title)};  // the title gives the difficulty bits
    // The quest words and bytes, and the gaps between them that are carried.
    if (in(kQuestOffset, kDifficulties * kQuestBlockSize)) return {std::string(kQuestsKey), std::string(kCarriedKey)};
    for (std::size_t at : kWaypointOffsets)
        if (in(at, kWaypointSize)) return {std::string(kWaypointsKey)};
    if (p == kStatMaskLowOffset) return {Key(F::HasStatPoints), Key(F::HasSkillPoints), Key(F::Hardcore)};
    if (p == kStatMaskHighOffset) return {Key(F::Experience), Key(F::GoldPerson), Key(F::GoldStash)};
    // 16-bit stores: the upper two bytes of each attribute are carried.
    const std::pair<std::size_t, F> attributes[] = {
        {kStrengthOffset, F::Strength}, {kEnergyOffset, F::Energy}, {kDexterityOffset, F::Dexterity}, {kVitalityOffset, F::Vitality}};
    for (const auto& [at, field] : attributes)
        if (in(at, 2)) return {Key(field)};
    return {std::string(kCarriedKey)};
}

// A rebuilt file and where its parts lie, read from its own mask bytes and status.
struct RebuiltFile {
    explicit RebuiltFile(const CharacterState& state)
        : image(RebuildOver(state, state)),
          stats(layout::StatsLayoutFor(image[layout::kStatMaskLowOffset], image[layout::kStatMaskHighOffset],
                                       image[layout::kStatusOffset])),
          recordBytes(ItemRecordBytes(state).size()) {}

    std::span<const std::uint8_t> At(std::size_t from, std::size_t size) const {
        return std::span<const std::uint8_t>(image).subspan(from, size);
    }
    std::span<const std::uint8_t> Records() const { return At(stats.firstRecord(), recordBytes); }
    std::span<const std::uint8_t> Tail() const {
        return std::span<const std::uint8_t>(image).subspan(stats.firstRecord() + recordBytes);
    }

    std::vector<std::uint8_t> image;
    layout::StatsLayout stats;
    std::size_t recordBytes;
};

// A 32-bit value of the stats block: whether a file stores it, where, and who owns its bytes.
struct StatsValue {
    MainField field;
    MainField presence;  // the value that decides whether it is stored
    enum Kind { Plain, Vital, Level } kind;
    bool (*stored)(const layout::StatsLayout&);
    std::size_t (*at)(const layout::StatsLayout&);
};

inline const std::vector<StatsValue>& StatsValues() {
    using F = MainField;
    using L = layout::StatsLayout;
    const auto always = [](const L&) { return true; };
    static const std::vector<StatsValue> values = {
        {F::StatPoints, F::HasStatPoints, StatsValue::Plain, [](const L& s) { return s.points.statPoints; },
         [](const L& s) { return s.statPoints(); }},
        {F::SkillPoints, F::HasSkillPoints, StatsValue::Plain, [](const L& s) { return s.points.skillPoints; },
         [](const L& s) { return s.skillPoints(); }},
        {F::Life, F::Hardcore, StatsValue::Vital, [](const L& s) { return s.currentLife; }, [](const L& s) { return s.vital(0); }},
        {F::MaxLife, F::MaxLife, StatsValue::Vital, always, [](const L& s) { return s.vital(1); }},
        {F::Mana, F::Mana, StatsValue::Vital, always, [](const L& s) { return s.vital(2); }},
        {F::MaxMana, F::MaxMana, StatsValue::Vital, always, [](const L& s) { return s.vital(3); }},
        {F::Stamina, F::Stamina, StatsValue::Vital, always, [](const L& s) { return s.vital(4); }},
        {F::MaxStamina, F::MaxStamina, StatsValue::Vital, always, [](const L& s) { return s.vital(5); }},
        {F::Level, F::Level, StatsValue::Level, always, [](const L& s) { return s.levelValue(); }},
        {F::Experience, F::Experience, StatsValue::Plain, [](const L& s) { return s.optionals.experience; },
         [](const L& s) { return s.experience(); }},
        {F::GoldPerson, F::GoldPerson, StatsValue::Plain, [](const L& s) { return s.optionals.goldPerson; },
         [](const L& s) { return s.goldPerson(); }},
        {F::GoldStash, F::GoldStash, StatsValue::Plain, [](const L& s) { return s.optionals.goldStash; },
         [](const L& s) { return s.goldStash(); }},
    };
    return values;
}

// The owners of byte b of a stats value stored in both files.
inline Owners StatsValueOwners(const StatsValue& value, std::size_t b) {
    switch (value.kind) {
    case StatsValue::Plain: return {Key(value.field)};
    case StatsValue::Level: return {b == 0 ? Key(MainField::Level) : std::string(kCarriedKey)};
    case StatsValue::Vital:
        if (b == layout::kVitalWholeOffset || b == layout::kVitalWholeOffset + 1) return {Key(value.field)};
        // Bytes 0 and 3 are carried; a current life inserted or dropped moves them.
        return {std::string(kCarriedKey), Key(MainField::Hardcore)};
    }
    return {};
}

// The skill at file index i of a class, by name ("skills.Fire Bolt"); nothing for a class
// the table does not hold.
inline std::string SkillKey(std::uint8_t classIndex, std::size_t i) {
    static const SkillTable table = [] {
        SkillTable decoded;
        InitSkillTable(decoded);
        DecodeSkillTable(decoded, SkillLevels{});
        return decoded;
    }();
    if (classIndex >= kClassCount) return Key(MainField::Class);
    for (const SkillTree& tree : table[classIndex].trees)
        for (const SkillSlot& slot : tree.skills)
            if (slot.fileIndex == i) return std::string(kSkillLevels.changeKey) + "." + slot.name;
    return "no skill";
}

// What is wrong with the change list from `before` to `after`, or "" when nothing is.
inline std::string ChangeListProblem(const CharacterState& before, const CharacterState& after) {
    const std::vector<Change> changes = ListChanges(before, after);
    std::string lines;
    for (const Change& change : changes) lines += "\n  " + ChangeLine(change);
    const auto listed = [&](const Owners& owners) {
        for (const Change& change : changes)
            for (const std::string& owner : owners)
                if (change.key == owner || change.key.starts_with(owner + ".")) return true;
        return false;
    };
    const auto unlisted = [&](const std::string& where, const Owners& owners) {
        std::string text = where + " differs, but the list names none of";
        for (const std::string& owner : owners) text += " " + owner;
        return text + "; it lists:" + lines;
    };
    if (CountChanges(before, after) != changes.size()) return "the count is not the list's length; it lists:" + lines;

    const RebuiltFile x(before), z(after);
    if (x.image == z.image && !changes.empty()) return "the files are equal and the list is not empty:" + lines;

    for (std::size_t p = 0; p < layout::kFixedPartSize; ++p)
        if (x.image[p] != z.image[p] && !listed(FixedPartOwners(p)))
            return unlisted("byte " + std::to_string(p), FixedPartOwners(p));

    for (const StatsValue& value : StatsValues()) {
        const std::string name(FieldOf(value.field).name);
        const bool inX = value.stored(x.stats), inZ = value.stored(z.stats);
        if (inX != inZ) {
            const Owners owners = {Key(value.presence), Key(value.field)};
            if (!listed(owners)) return unlisted("whether " + name + " is stored", owners);
            continue;
        }
        if (!inX) continue;
        for (std::size_t b = 0; b < layout::kValueSize; ++b)
            if (x.image[value.at(x.stats) + b] != z.image[value.at(z.stats) + b] && !listed(StatsValueOwners(value, b)))
                return unlisted("byte " + std::to_string(b) + " of " + name, StatsValueOwners(value, b));
    }

    const auto skillsX = x.At(x.stats.skillLevels(), kSkillsPerClass), skillsZ = z.At(z.stats.skillLevels(), kSkillsPerClass);
    for (std::size_t i = 0; i < std::size_t(kSkillsPerClass); ++i) {
        const Owners owners = {SkillKey(x.image[layout::kClassOffset], i), SkillKey(z.image[layout::kClassOffset], i)};
        if (skillsX[i] != skillsZ[i] && !listed(owners)) return unlisted("skill level " + std::to_string(i), owners);
    }

    const auto header = [](const RebuiltFile& f) { return f.At(f.stats.itemList(), kItemListHeaderSize); };
    for (std::size_t b = 0; b < kItemListHeaderSize; ++b) {
        // The count's low byte is the number of items; the rest is carried.
        const Owners owners = {b == kItemCountOffset ? std::string(kItemCounts.changeKey) : std::string(kCarriedKey)};
        if (header(x)[b] != header(z)[b] && !listed(owners)) return unlisted("item-list header byte " + std::to_string(b), owners);
    }
    if (!std::ranges::equal(x.Records(), z.Records()) && !listed({std::string(kItemCounts.changeKey)})) {
        const auto [at, _] = std::ranges::mismatch(x.Records(), z.Records());
        return unlisted("item record byte " + std::to_string(at - x.Records().begin()) + " of " +
                            std::to_string(x.recordBytes) + " and " + std::to_string(z.recordBytes),
                        {std::string(kItemCounts.changeKey)});
    }
    if (!std::ranges::equal(x.Tail(), z.Tail()) && !listed({std::string(kTailKey)}))
        return unlisted("the bytes after the items", {std::string(kTailKey)});
    if (x.image != z.image && changes.empty()) return "the files differ and nothing is listed";
    return {};
}

// What is wrong with the list of a save of `edited` over the file that `loaded` was read
// from (its image is that file), or "" when nothing is: the list, and then LoadCorrections'
// line first exactly when the unedited load would not be saved as the file holds it; the
// whole list empty exactly when the file written would be the file on disk.
inline std::string SaveListProblem(const CharacterState& loaded, const CharacterState& edited) {
    if (std::string problem = ChangeListProblem(loaded, edited); !problem.empty()) return problem;
    const std::vector<Change> changes = ListChangesOfSave(loaded, edited);
    const bool corrected = !std::ranges::equal(loaded.m_fileImage, RebuildOver(loaded, loaded));
    if (corrected != (!changes.empty() && changes.front().key == kCorrectedKey))
        return corrected ? "the file is not saved as it was loaded, and no correction is listed"
                         : "a correction is listed for a file that is saved as it was loaded";
    if (changes.empty() != std::ranges::equal(loaded.m_fileImage, RebuildOver(edited, edited)))
        return "the save's list is empty exactly when the file changes";
    return {};
}

}  // namespace kestrune::coverage
