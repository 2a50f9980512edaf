// The change list: the field table's values, the skills by name, the items by group, the
// quests and waypoints, then the bytes the editor only carries. Every comparison decides from
// numbers and bytes whether its value differs, and makes its texts only when they are wanted:
// the list and the count find the same changes.
#include "editing/ChangeList.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <tuple>
#include <span>

#include "charfile/ItemListState.h"
#include "charfile/WriteCharacter.h"
#include "editing/MainFields.h"
#include "editing/SkillRules.h"
#include "inventory/Equipment.h"
#include "inventory/ItemViews.h"

namespace kestrune {

namespace {

using Bytes = std::span<const std::uint8_t>;

// --- Main values ---------------------------------------------------------------------------

// Whether the rebuilt file stores the field's value at all: a points count only with its box
// ticked, the current life only for a character that is not dead and hardcore.
bool Stored(const FieldEntry& field, const CharacterState& s) {
    const layout::StatsLayout stats = NewStatsLayout(s);
    switch (field.id) {
    case MainField::StatPoints: return stats.points.statPoints;
    case MainField::SkillPoints: return stats.points.skillPoints;
    case MainField::Life: return stats.currentLife;
    default: return true;
    }
}

// The number the rebuild writes for a field (the title: the selected entry's value).
std::int64_t WrittenNumber(const FieldEntry& field, const CharacterState& s) {
    return field.id == MainField::Title ? TitleToWrite(s) : FieldNumber(field, s);
}

bool FieldDiffers(const FieldEntry& field, const CharacterState& before, const CharacterState& after) {
    if (field.id == MainField::FilePath) return false;  // where the character lives, not one of its values
    if (!Stored(field, before) && !Stored(field, after)) return false;
    if (field.kind == ExchangeKind::Text) return FieldTextMember(field, before) != FieldTextMember(field, after);
    if (WrittenNumber(field, before) != WrittenNumber(field, after)) return true;
    // The same title byte reads as another title for another class or mode ("Sir" -> "Dame").
    return field.id == MainField::Title && ShownValue(field, before) != ShownValue(field, after);
}

Change DescribeField(const FieldEntry& field, const CharacterState& before, const CharacterState& after) {
    std::string was = ShownValue(field, before), now = ShownValue(field, after);
    // Two bytes the window shows alike (a status with other bits set, a title byte with the
    // same step) still differ: their numbers say how.
    if (was == now && field.kind != ExchangeKind::Text) {
        was += " (" + std::to_string(WrittenNumber(field, before)) + ")";
        now += " (" + std::to_string(WrittenNumber(field, after)) + ")";
    }
    return {std::string(field.name), std::string(field.label), was, now};
}

// --- Skills --------------------------------------------------------------------------------

// Every class's slots decoded: their names and file indexes in the dialog's order, which do
// not depend on the levels.
const SkillTable& SkillSlots() {
    static const SkillTable table = [] {
        SkillTable decoded;
        InitSkillTable(decoded);
        DecodeSkillTable(decoded, SkillLevels{});
        return decoded;
    }();
    return table;
}

template <class Found>
void FindSkillChanges(const CharacterState& before, const CharacterState& after, Found& found) {
    const auto compare = [&](const SkillSlot& slot, int was, int now) {
        if (was == now) return;
        found([&] {
            const std::string name = slot.name;
            return Change{std::string(kSkillLevels.changeKey) + "." + name, std::string(kSkillLevels.label) + name,
                          std::to_string(was), std::to_string(now)};
        });
    };
    const auto level = [](const CharacterState& s, const SkillSlot& slot) {
        return int(s.m_skillLevels[s.m_classIndex][slot.fileIndex % kSkillsPerClass]);
    };
    const auto eachSlot = [](std::uint8_t classIndex, auto&& visit) {
        if (classIndex >= kClassCount) return;  // the file holds no row for it
        for (int k = 0; k < kDisplaySkills; ++k) visit(SlotAt(SkillSlots()[classIndex], k));
    };
    if (before.m_classIndex == after.m_classIndex) {
        eachSlot(after.m_classIndex, [&](const SkillSlot& slot) { compare(slot, level(before, slot), level(after, slot)); });
        return;
    }
    // Another class: the file takes the new class's row, so every skill of the old class
    // falls to 0 and the new class's skills start from 0.
    eachSlot(before.m_classIndex, [&](const SkillSlot& slot) { compare(slot, level(before, slot), 0); });
    eachSlot(after.m_classIndex, [&](const SkillSlot& slot) { compare(slot, 0, level(after, slot)); });
}

// --- Items ---------------------------------------------------------------------------------

// The records of one state: where each item lies, and (only when a text is wanted) what it is.
class ItemSide {
public:
    explicit ItemSide(const CharacterState& s) : m_records(ItemRecordBytes(s)), m_topLevel(s.topLevelCount()) {}

    // The same records, walked the same way.
    bool operator==(const ItemSide& other) const {
        return m_topLevel == other.m_topLevel && std::ranges::equal(m_records, other.m_records);
    }

    const std::vector<ItemPlace>& places() const {
        if (!m_places) {
            m_places = ItemPlaces(m_records, m_topLevel);
            // Records that no walk reaches still are the inventory's bytes.
            if (m_places->empty() && !m_records.empty()) m_places->push_back({0, m_records.size()});
        }
        return *m_places;
    }
    Bytes BytesOf(const ItemPlace& place) const { return m_records.subspan(place.offset, place.size); }

    const std::vector<ItemView>& views() const {
        if (!m_views) m_views = ItemViews(m_records, m_topLevel);
        return *m_views;
    }

private:
    Bytes m_records;
    unsigned m_topLevel;
    mutable std::optional<std::vector<ItemPlace>> m_places;
    mutable std::optional<std::vector<ItemView>> m_views;
};

// Whether the items that `belongs` picks hold the same bytes on both sides, one by one.
template <class Belongs>
bool SameRecords(const ItemSide& x, const ItemSide& y, const Belongs& belongs) {
    auto i = x.places().begin(), j = y.places().begin();
    for (;; ++i, ++j) {
        i = std::find_if(i, x.places().end(), belongs);
        j = std::find_if(j, y.places().end(), belongs);
        if (i == x.places().end() || j == y.places().end()) return i == x.places().end() && j == y.places().end();
        const Bytes a = x.BytesOf(*i), b = y.BytesOf(*j);
        if (!std::equal(a.begin(), a.end(), b.begin(), b.end())) return false;
    }
}

std::string Joined(const std::vector<std::string>& parts, std::string_view none) {
    if (parts.empty()) return std::string(none);
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

std::string ItemText(const ItemView& item) {
    if (item.named) return "named record";
    std::string text = DescribedType(item.typeNumber);
    if (item.socketed) {
        std::vector<std::string> gems;
        for (std::uint16_t gem : item.gems) gems.push_back(DescribedType(gem));
        text += " (socketed" + (gems.empty() ? std::string() : ": " + Joined(gems, "")) + ")";
    }
    return text;
}

// What the picked items are: "3 x Potion: Mana, Gem: Skull (Chipped)", in the order the
// walk meets each kind of item.
template <class Belongs>
std::string GroupText(const std::vector<ItemView>& items, const Belongs& belongs) {
    std::vector<std::pair<std::string, int>> kinds;
    for (const ItemView& item : items) {
        if (!belongs(item)) continue;
        const std::string text = ItemText(item);
        auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& kind) { return kind.first == text; });
        if (it == kinds.end()) kinds.push_back({text, 1});
        else ++it->second;
    }
    std::vector<std::string> parts;
    for (const auto& [text, count] : kinds) parts.push_back(count > 1 ? std::to_string(count) + " x " + text : text);
    return Joined(parts, "nothing");
}

// The item equipped at a durability row's slot (the last one, as the inventory dialog shows it).
std::string RowText(const std::vector<ItemView>& items, const DurabilityRow& row) {
    std::string text = "nothing";
    for (const ItemView& item : items)
        if (item.group == ItemGroup::Equipped && !item.named && item.slot == row.slot)
            text = ItemText(item) + ", durability " + std::to_string(item.durability.current) + "/" +
                   std::to_string(item.durability.maximum);
    return text;
}

// Items whose texts read alike though their records differ (an item moved, a bit the editor
// does not show) still are a change.
Change ItemChange(std::string key, std::string label, std::string was, std::string now) {
    if (was == now) now += " (record bytes differ)";
    return {std::move(key), std::move(label), std::move(was), std::move(now)};
}

template <class Found>
void FindItemChanges(const ItemSide& old, const ItemSide& now, Found& found) {
    if (old == now) return;
    bool listed = false;
    const auto compare = [&](std::string_view key, std::string_view label, const auto& belongs, const auto& text) {
        if (SameRecords(old, now, belongs)) return;
        listed = true;
        found([&] {
            return ItemChange(std::string(key), std::string(label), text(old.views()), text(now.views()));
        });
    };
    for (const ItemGroupName& group : kItemGroupNames) {
        if (group.group == ItemGroup::Equipped) {
            for (const DurabilityRow& row : kDurabilityRows) {
                const auto atRow = [&](const ItemPlace& p) {
                    return p.group == ItemGroup::Equipped && !p.named && p.slot == row.slot;
                };
                compare(std::string(kDurabilities.changeKey) + "." + std::string(row.label),
                        std::string(kDurabilities.label) + std::string(row.label), atRow,
                        [&](const std::vector<ItemView>& items) { return RowText(items, row); });
            }
            // Equipped where no durability row shows it (rings, an amulet, a named record).
            const auto elsewhere = [](const ItemPlace& p) {
                return p.group == ItemGroup::Equipped && (p.named || DurabilityRowOf(p.slot) == kDurabilityRowCount);
            };
            compare(std::string(kItemCounts.changeKey) + "." + std::string(group.key),
                    std::string(kItemCounts.label) + std::string(group.title), elsewhere,
                    [&](const std::vector<ItemView>& items) { return GroupText(items, elsewhere); });
            continue;
        }
        const auto inGroup = [&](const ItemPlace& p) { return p.group == group.group; };
        // Records of no group are not the inventory's, but the file holds them all the same.
        const std::string key = group.key.empty() ? std::string(kNoGroupKey) : std::string(group.key);
        compare(std::string(kItemCounts.changeKey) + "." + key, std::string(kItemCounts.label) + std::string(group.title),
                inGroup, [&](const std::vector<ItemView>& items) { return GroupText(items, inGroup); });
    }
    // Every group holds what it held, in another order among the records.
    if (!listed)
        found([] { return Change{std::string(kItemCounts.changeKey) + "." + std::string(kItemOrderKey), "Item records",
                                 "the same items", "in another order"}; });
}

// --- Quests, waypoints and the carried bytes -----------------------------------------------

constexpr std::array<std::string_view, 3> kDifficultyKeys = {"normal", "nightmare", "hell"};
constexpr std::array<std::string_view, 3> kDifficultyNames = {"Normal", "Nightmare", "Hell"};
constexpr std::size_t kShownUnits = 8;  // differing values shown in full; the rest are counted

// The values at which two runs differ, each run's in hex ("00 3c"), at most kShownUnits of
// them, then how many in all.
template <class T>
std::pair<std::string, std::string> DifferingValues(std::span<const T> was, std::span<const T> now) {
    std::string a, b;
    std::size_t count = 0;
    for (std::size_t i = 0; i < was.size() && i < now.size(); ++i) {
        if (was[i] == now[i]) continue;
        if (++count > kShownUnits) continue;
        char text[2][8];
        std::snprintf(text[0], sizeof text[0], "%0*x", int(2 * sizeof(T)), unsigned(was[i]));
        std::snprintf(text[1], sizeof text[1], "%0*x", int(2 * sizeof(T)), unsigned(now[i]));
        a += (a.empty() ? "" : " ") + std::string(text[0]);
        b += (b.empty() ? "" : " ") + std::string(text[1]);
    }
    if (count > kShownUnits) {
        const std::string more = " ... (" + std::to_string(count) + " differ)";
        a += more;
        b += more;
    }
    return {a, b};
}

template <class Found>
void FindQuestAndWaypointChanges(const CharacterState& before, const CharacterState& after, Found& found) {
    constexpr std::size_t kActBytes = std::tuple_size_v<decltype(QuestData::bytes)> / kDifficultyNames.size();
    constexpr std::size_t kWords = std::tuple_size_v<decltype(QuestData::words)> / kDifficultyNames.size();
    for (std::size_t d = 0; d < kDifficultyNames.size(); ++d) {
        const auto actBytes = [&](const CharacterState& s) {
            return std::span<const std::uint8_t>(s.m_questData.bytes).subspan(d * kActBytes, kActBytes);
        };
        const auto words = [&](const CharacterState& s) {
            return std::span<const std::uint16_t>(s.m_questData.words).subspan(d * kWords, kWords);
        };
        if (!std::ranges::equal(actBytes(before), actBytes(after)) || !std::ranges::equal(words(before), words(after)))
            found([&] {
                auto [was, now] = DifferingValues(words(before), words(after));
                const auto [wasActs, nowActs] = DifferingValues(actBytes(before), actBytes(after));
                if (!wasActs.empty()) {
                    was += (was.empty() ? "acts " : "; acts ") + wasActs;
                    now += (now.empty() ? "acts " : "; acts ") + nowActs;
                }
                return Change{std::string(kQuestsKey) + "." + std::string(kDifficultyKeys[d]),
                              "Quests (" + std::string(kDifficultyNames[d]) + ")", was, now};
            });
    }
    for (std::size_t d = 0; d < kDifficultyNames.size(); ++d) {
        const auto& was = before.m_waypointData.groups[d];
        const auto& now = after.m_waypointData.groups[d];
        if (was != now)
            found([&] {
                auto [a, b] = DifferingValues(Bytes(was), Bytes(now));
                return Change{std::string(kWaypointsKey) + "." + std::string(kDifficultyKeys[d]),
                              "Waypoints (" + std::string(kDifficultyNames[d]) + ")", a, b};
            });
    }
}

// The bytes the rebuild carries from each state's loaded image (everything no value covers,
// and the bytes after the records): the values of `before` written over both images, so
// that only what was carried can differ.
template <class Found>
void FindCarriedChanges(const CharacterState& before, const CharacterState& after, Found& found) {
    const layout::StatsLayout stats = NewStatsLayout(before);  // the same for both images
    const std::vector<std::uint8_t> was = RebuildOver(before, before);
    std::vector<std::uint8_t> now = RebuildOver(before, after);
    // The low byte of the count is how many items the list holds: the items' lines show it.
    now[stats.itemCount()] = was[stats.itemCount()];
    const std::size_t first = stats.firstRecord();
    const Bytes wasHead = Bytes(was).first(first), nowHead = Bytes(now).first(first);
    if (!std::ranges::equal(wasHead, nowHead))
        found([&] {
            auto [a, b] = DifferingValues(wasHead, nowHead);
            return Change{std::string(kCarriedKey), "Bytes the editor does not show", a, b};
        });
    const Bytes wasTail = Bytes(was).subspan(first + ItemRecordBytes(before).size());
    const Bytes nowTail = Bytes(now).subspan(first + ItemRecordBytes(after).size());
    if (!std::ranges::equal(wasTail, nowTail))
        found([&] {
            Change change{std::string(kTailKey), "Bytes after the items", std::to_string(wasTail.size()) + " bytes",
                          std::to_string(nowTail.size()) + " bytes"};
            if (wasTail.size() == nowTail.size()) std::tie(change.before, change.after) = DifferingValues(wasTail, nowTail);
            return change;
        });
}

// Every change from `before` to `after`, in the list's order: `found` gets, for each, a
// function that describes it.
template <class Found>
void FindChanges(const CharacterState& before, const CharacterState& after, Found&& found) {
    for (const FieldEntry& field : MainFields())
        if (FieldDiffers(field, before, after)) found([&] { return DescribeField(field, before, after); });
    FindSkillChanges(before, after, found);
    FindItemChanges(ItemSide(before), ItemSide(after), found);
    FindQuestAndWaypointChanges(before, after, found);
    FindCarriedChanges(before, after, found);
}

}  // namespace

std::string ChangeLine(const Change& change) {
    // A label that is a question ("Stat points to allocate?") takes no colon after it.
    const char* separator = change.label.ends_with('?') ? " " : ": ";
    return change.label + separator + change.before + " -> " + change.after;
}

std::vector<Change> ListChanges(const CharacterState& before, const CharacterState& after) {
    std::vector<Change> changes;
    FindChanges(before, after, [&](const auto& describe) { changes.push_back(describe()); });
    return changes;
}

std::size_t CountChanges(const CharacterState& before, const CharacterState& after) {
    std::size_t count = 0;
    FindChanges(before, after, [&](const auto&) { ++count; });
    return count;
}

std::optional<Change> LoadCorrections(const CharacterState& loaded) {
    const Bytes file = Bytes(loaded.m_fileImage).first(std::min(loaded.m_fileLength, loaded.m_fileImage.size()));
    const std::vector<std::uint8_t> saved = RebuildOver(loaded, loaded);
    if (std::ranges::equal(file, saved)) return std::nullopt;
    Change change{std::string(kCorrectedKey), "Bytes a save corrects", std::to_string(file.size()) + " bytes",
                  std::to_string(saved.size()) + " bytes"};
    if (file.size() == saved.size()) std::tie(change.before, change.after) = DifferingValues(file, Bytes(saved));
    return change;
}

std::vector<Change> ListChangesOfSave(const CharacterState& onDisk, const CharacterState& edited) {
    std::vector<Change> changes;
    if (auto corrected = LoadCorrections(onDisk)) changes.push_back(*std::move(corrected));
    FindChanges(onDisk, edited, [&](const auto& describe) { changes.push_back(describe()); });
    return changes;
}

std::string ChangeLinesOfSave(const CharacterState& onDisk, const CharacterState& edited) {
    std::string lines;
    for (const Change& change : ListChangesOfSave(onDisk, edited)) lines += ChangeLine(change) + "\n";
    return lines;
}

}  // namespace kestrune
