#pragma once
// The one walk over the records of an item list: each top-level record in file order, with
// the socketed records that follow it (a named record never has any). A leaf over a span of
// records (the bytes after the list header); it knows nothing of the working state.
//
//     for (const TopLevelRecord item : TopLevelRecords(records, topLevelCount))
//         ... item.offset, item.record, item.socketedRecord(i) ...
//
// Over a mutable span the records can be rewritten in place (TopLevelRecordRef).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "inventory/ItemRecord.h"

namespace kestrune {

// Walks use only the low 8 bits of the header's count: at most 255 top-level records.
inline constexpr unsigned kMaxTopLevelRecords = 0xFF;
constexpr unsigned TopLevelCountOf(unsigned headerCount) { return headerCount & kMaxTopLevelRecords; }

// The records behind a top-level record that belong to it: its socketed records, none for a
// named record (its byte 6 holds no socket count).
inline std::size_t SocketedRecordsBehind(RecordView record) {
    const std::uint8_t count = SocketedRecordCount(record);
    return count && !IsNamedRecord(record) ? count : 0;  // most records have none: no compare
}

// One top-level record where the walk found it.
template <typename Byte>
struct BasicTopLevelRecord {
    std::size_t offset;                       // within the record span
    std::span<Byte, kItemRecordSize> record;  // the top-level record
    std::span<Byte> socketed;                 // its socketed records in socket order, 27 bytes each

    std::size_t socketedCount() const { return socketed.size() / kItemRecordSize; }
    std::span<Byte, kItemRecordSize> socketedRecord(std::size_t i) const {
        return socketed.subspan(i * kItemRecordSize).template first<kItemRecordSize>();
    }
    // Just past its last socketed record: where the next top-level record begins.
    std::size_t end() const { return offset + kItemRecordSize + socketed.size(); }
};

using TopLevelRecord = BasicTopLevelRecord<const std::uint8_t>;
using TopLevelRecordRef = BasicTopLevelRecord<std::uint8_t>;

// Visits at most the low 8 bits of the header count of top-level records and stops before any
// record that would not lie wholly inside the span together with its socketed records. The
// step to the next record is read from the record as it stands when the walk moves on, so an
// operation that rewrote a record's socket bits steps by what it wrote.
template <typename Byte>
class BasicTopLevelRecordIterator {
public:
    using value_type = BasicTopLevelRecord<Byte>;
    using difference_type = std::ptrdiff_t;

    BasicTopLevelRecordIterator() = default;
    BasicTopLevelRecordIterator(std::span<Byte> records, unsigned topLevelCount)
        : m_records(records), m_left(TopLevelCountOf(topLevelCount)) {
        Arrive();
    }

    value_type operator*() const {
        return {m_offset, Record(), m_records.subspan(m_offset + kItemRecordSize, kItemRecordSize * m_behind)};
    }
    BasicTopLevelRecordIterator& operator++() {
        m_offset += kItemRecordSize * (1 + SocketedRecordsBehind(Record()));
        --m_left;
        Arrive();
        return *this;
    }
    void operator++(int) { ++*this; }
    // The step of a walk that changes no record: by the socketed count found on arrival.
    void AdvanceAsFound() {
        m_offset += kItemRecordSize * (1 + m_behind);
        --m_left;
        Arrive();
    }
    bool operator==(std::default_sentinel_t) const { return m_left == 0; }

    // The socketed records of the record the walk stands on, as it found them on arrival.
    std::size_t socketedCount() const { return m_behind; }
    // Once the walk has ended: where it ended (just past the last record visited), and false
    // when it stopped early because the span ends before the header count is reached.
    std::size_t offset() const { return m_offset; }
    bool complete() const { return !m_cut; }

private:
    std::span<Byte, kItemRecordSize> Record() const {
        return m_records.subspan(m_offset).template first<kItemRecordSize>();
    }
    void Arrive() {
        if (m_left == 0) return;
        const std::size_t size = m_records.size();
        m_cut = m_offset > size || size - m_offset < kItemRecordSize;
        if (!m_cut) {
            m_behind = SocketedRecordsBehind(Record());
            m_cut = size - m_offset < kItemRecordSize * (1 + m_behind);
        }
        if (m_cut) m_left = 0;
    }

    std::span<Byte> m_records;
    std::size_t m_offset = 0;
    std::size_t m_behind = 0;  // socketed records of the current record
    unsigned m_left = 0;       // top-level records still to visit, the current one included
    bool m_cut = false;
};

using TopLevelRecordIterator = BasicTopLevelRecordIterator<const std::uint8_t>;

template <typename Byte>
class BasicTopLevelRecords {
public:
    BasicTopLevelRecords(std::span<Byte> records, unsigned topLevelCount)
        : m_records(records), m_count(topLevelCount) {}
    BasicTopLevelRecordIterator<Byte> begin() const { return {m_records, m_count}; }
    std::default_sentinel_t end() const { return {}; }

private:
    std::span<Byte> m_records;
    unsigned m_count;
};

// The walk over read-only records, and over records to rewrite in place.
inline BasicTopLevelRecords<const std::uint8_t> TopLevelRecords(std::span<const std::uint8_t> records,
                                                                 unsigned topLevelCount) {
    return {records, topLevelCount};
}
inline BasicTopLevelRecords<const std::uint8_t> TopLevelRecords(const std::vector<std::uint8_t>& records,
                                                                 unsigned topLevelCount) {
    return {records, topLevelCount};
}
inline BasicTopLevelRecords<std::uint8_t> TopLevelRecords(std::span<std::uint8_t> records, unsigned topLevelCount) {
    return {records, topLevelCount};
}
inline BasicTopLevelRecords<std::uint8_t> TopLevelRecords(std::vector<std::uint8_t>& records, unsigned topLevelCount) {
    return {records, topLevelCount};
}

// What a walk of the whole list finds.
struct ItemListExtent {
    unsigned topLevel = 0;       // top-level records visited
    std::uint32_t socketed = 0;  // their socketed records
    std::size_t end = 0;         // just past the last record visited
    bool complete = false;       // every counted record lies wholly inside the span
};

// It walks as TopLevelRecordIterator does, in a loop of its own: every load runs it.
ItemListExtent MeasureItemList(std::span<const std::uint8_t> records, unsigned topLevelCount);

}  // namespace kestrune
