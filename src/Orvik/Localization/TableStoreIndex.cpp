/*
 * Finds a table's items by linear probing: a search starts at the key's home slot and steps
 * forward, wrapping round, until it meets the key or an empty slot. Slots hold item numbers from
 * one, so items can lie densely in a vector of their own. Adding and erasing must both keep the
 * run from an item's home to its slot free of gaps.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include "Orvik/Localization/TableStore.h"

namespace Orvik::Localization {
namespace {

constexpr std::size_t FirstSlotCount = 8;

}  // namespace

const TableStore::Span* TableStore::FindText(const Table& table, std::string_view key) const {
    // A table without slots has no valid mask, so SlotOf must not be called on it.
    if (table.slots.empty()) return nullptr;
    const std::uint32_t item = table.slots[SlotOf(table, key)];
    return item == NoItem ? nullptr : &table.items[item - 1].text;
}

TableStore::Span* TableStore::FindText(Table& table, std::string_view key) {
    return const_cast<Span*>(std::as_const(*this).FindText(std::as_const(table), key));
}

void TableStore::AddItem(Table& table, Span key, Span text) {
    // The first item makes 8 slots, which take four items; the fifth needs 10 and doubles them to
    // 16. This comes before the slot is looked up, since rebuilding moves the slots.
    if (2 * (table.items.size() + 1) > table.slots.size()) {
        Rebuild(table, std::max(FirstSlotCount, 2 * table.slots.size()));
    }
    std::uint32_t& slot = table.slots[SlotOf(table, arena.View(key))];
    table.items.push_back({key, text});
    slot = static_cast<std::uint32_t>(table.items.size());
}

void TableStore::EraseItem(Table& table, std::string_view key) {
    std::vector<std::uint32_t>& slots = table.slots;
    const std::size_t mask = slots.size() - 1;
    std::size_t hole = SlotOf(table, key);
    const std::uint32_t item = slots[hole];
    // Each item further along the run that could stand in the hole moves back into it, so that every item stays
    // reachable from its home slot without a slot for what was removed.
    for (std::size_t next = (hole + 1) & mask; slots[next] != NoItem; next = (next + 1) & mask) {
        const std::size_t home = HomeOf(table, arena.View(table.items[slots[next] - 1].key));
        // Compares the item's distance from its home with its distance from the hole. With 8
        // slots, a hole at 7 and an item at 1, a home of 7 gives 2 against 2 and the item moves; a
        // home of 0 gives 1 against 2 and it stays, as a search from 0 would never reach slot 7.
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            slots[hole] = slots[next];
            hole = next;
        }
    }
    slots[hole] = NoItem;
    // The last item takes the place of the removed one.
    if (item != table.items.size()) {
        // Done before the pop, while the slot's old number still leads to an item. Of five items
        // with the second removed, the slot that held 5 now holds 2.
        slots[SlotOf(table, arena.View(table.items.back().key))] = item;
        table.items[item - 1] = table.items.back();
    }
    table.items.pop_back();
}

std::size_t TableStore::HomeOf(const Table& table, std::string_view key) {
    return std::hash<std::string_view>{}(key) & (table.slots.size() - 1);
}

std::size_t TableStore::SlotOf(const Table& table, std::string_view key) const {
    const std::size_t mask = table.slots.size() - 1;
    // Ends even for an absent key, because at least half of the slots are empty.
    for (std::size_t slot = HomeOf(table, key);; slot = (slot + 1) & mask) {
        const std::uint32_t item = table.slots[slot];
        if (item == NoItem || arena.View(table.items[item - 1].key) == key) return slot;
    }
}

void TableStore::Rebuild(Table& table, std::size_t slotCount) {
    table.slots.assign(slotCount, NoItem);
    for (std::size_t item = 0; item < table.items.size(); ++item) {
        table.slots[SlotOf(table, arena.View(table.items[item].key))] = static_cast<std::uint32_t>(item + 1);
    }
}

}  // namespace Orvik::Localization
