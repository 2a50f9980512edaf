#pragma once
// What both fuzz targets require of a loaded character: a failed check aborts, which libFuzzer
// reports with the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "charfile/CharacterState.h"
#include "charfile/ItemListState.h"
#include "inventory/ItemList.h"

namespace kestrune::fuzz {

// `what` names the check in the crash report.
inline void Require(bool condition, const char* what = "") {
    if (condition) return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

// The item walk stays inside the image and counts every top-level record.
inline void WalkItems(const CharacterState& state) {
    const std::span<const std::uint8_t> records = ItemRecordBytes(state);
    Require(FirstRecordPos(state) + records.size() == state.m_itemListEnd);
    Require(state.m_itemListEnd <= state.m_fileImage.size());
    const GroupCounts counts = CountGroups(records, state.m_itemCount);
    Require(counts.total == state.topLevelCount());
}

}  // namespace kestrune::fuzz
