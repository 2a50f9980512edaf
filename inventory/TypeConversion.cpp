// Type counts and bulk conversion of top-level records.
#include "inventory/TypeConversion.h"

#include "inventory/ItemList.h"
#include "inventory/ItemRecord.h"

namespace kestrune {

namespace {

// The game's type numbers of the kinds the Belt refuses.
constexpr std::uint16_t kGemsFirst = 316, kGemsLast = 345, kSkullsFirst = 356, kSkullsLast = 360;
constexpr std::uint16_t kLifePotion = 304, kManaElixir = 267;
constexpr std::uint16_t kGasFirst = 80, kGasLast = 85;

}  // namespace

std::uint16_t TopLevelForm(std::span<const std::uint8_t, 27> record) {
    // A Belt record with type word 432 gives 304, while the same word elsewhere stays 432. The
    // cast wraps a Belt word below 0x80 round to a high value instead of leaving it negative.
    return std::uint16_t(TypeWord(record) - (IsBeltRecord(record) ? kBeltOrSocketedAdjustment : 0));
}

std::vector<unsigned> CountForms(std::span<const std::uint16_t> forms, std::span<const ItemType> table) {
    // One counter for each table row, at the same index, so a row without a match reads 0.
    std::vector<unsigned> counts(table.size(), 0);
    for (const std::uint16_t form : forms)
        for (std::size_t row = 0; row < table.size(); ++row)
            if (table[row].code == form) {
                ++counts[row];
                // A form counts for the first row with its code only, even if a later row repeats
                // the code. A form found in no row is dropped, so the counts can add up to less
                // than the number of forms.
                break;
            }
    return counts;
}

std::vector<std::uint16_t> TopLevelForms(std::span<const std::uint8_t> records, unsigned topLevelCount) {
    std::vector<std::uint16_t> forms;
    WalkTopLevelRecords(records, topLevelCount, [&](std::size_t offset) {
        const RecordView record(records.data() + offset, kItemRecordSize);
        if (!IsNamedRecord(record)) forms.push_back(TopLevelForm(record));
    });
    return forms;
}

std::uint16_t ConvertInGroup(std::span<std::uint8_t> records, unsigned topLevelCount, std::uint8_t group,
                             std::uint16_t from, std::uint16_t to, std::int32_t& remaining) {
    std::uint16_t converted = 0;
    WalkTopLevelRecords(records, topLevelCount, [&](std::size_t offset) {
        const RecordRef record(records.data() + offset, kItemRecordSize);
        if (IsNamedRecord(record) || StorageNibble(record) != group) return;
        // Decided for each record, because group 15 holds both Belt records and worn ones.
        // Converting 300 to 301 turns a Belt word of 428 into 429, and a worn record's 300 into
        // 301.
        const std::uint16_t adjustment = IsBeltRecord(record) ? kBeltOrSocketedAdjustment : 0;
        // Once remaining reaches 0 the walk still runs to its end but changes nothing more. The
        // caller's counter is lowered directly, so passing it on to a call for another group
        // continues the same limit.
        if (std::uint16_t(TypeWord(record) - adjustment) != from || remaining <= 0) return;
        --remaining;
        SetTypeWord(record, std::uint16_t(to + adjustment));
        ++converted;
    });
    return converted;
}

BeltRefusal BeltRefusalFor(std::uint16_t type) {
    // Both ends of each range are included: 345 is refused as a gem, 346 is not. No two of the
    // tested ranges and numbers overlap.
    if ((type >= kGemsFirst && type <= kGemsLast) || (type >= kSkullsFirst && type <= kSkullsLast))
        return BeltRefusal::Gem;
    if (type == kLifePotion) return BeltRefusal::LifePotion;
    if (type == kManaElixir) return BeltRefusal::ManaElixir;
    if (type >= kGasFirst && type <= kGasLast) return BeltRefusal::GasPotion;
    return BeltRefusal::None;
}

}  // namespace kestrune
