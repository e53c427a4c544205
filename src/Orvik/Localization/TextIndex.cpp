#include "Orvik/Localization/TextIndex.h"

#include <algorithm>
#include <functional>

namespace Orvik::Localization {
namespace {

constexpr std::size_t FirstSlotCount = 8;

}  // namespace

const TextIndex::Span* TextIndex::Find(const TextArena& arena, std::string_view key) const {
    if (slots.empty()) return nullptr;
    const std::uint32_t item = slots[SlotOf(arena, key)];
    return item == NoItem ? nullptr : &items[item - 1].text;
}

void TextIndex::Add(const TextArena& arena, Span key, Span text) {
    if (2 * (items.size() + 1) > slots.size()) Rebuild(arena, std::max(FirstSlotCount, 2 * slots.size()));
    std::uint32_t& slot = slots[SlotOf(arena, arena.View(key))];
    items.push_back({key, text});
    slot = static_cast<std::uint32_t>(items.size());
}

bool TextIndex::Erase(const TextArena& arena, std::string_view key) {
    if (!Find(arena, key)) return false;
    const std::size_t mask = slots.size() - 1;
    std::size_t hole = SlotOf(arena, key);
    const std::uint32_t item = slots[hole];
    // Each item further along the run that could stand in the hole moves back into it, so that every item stays
    // reachable from its home slot without a slot for what was removed.
    for (std::size_t next = (hole + 1) & mask; slots[next] != NoItem; next = (next + 1) & mask) {
        const std::size_t home = HomeOf(arena.View(items[slots[next] - 1].key));
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            slots[hole] = slots[next];
            hole = next;
        }
    }
    slots[hole] = NoItem;
    // The last item takes the place of the removed one.
    if (item != items.size()) {
        slots[SlotOf(arena, arena.View(items.back().key))] = item;
        items[item - 1] = items.back();
    }
    items.pop_back();
    return true;
}

std::size_t TextIndex::HomeOf(std::string_view key) const {
    return std::hash<std::string_view>{}(key) & (slots.size() - 1);
}

std::size_t TextIndex::SlotOf(const TextArena& arena, std::string_view key) const {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t slot = HomeOf(key);; slot = (slot + 1) & mask) {
        const std::uint32_t item = slots[slot];
        if (item == NoItem || arena.View(items[item - 1].key) == key) return slot;
    }
}

void TextIndex::Rebuild(const TextArena& arena, std::size_t slotCount) {
    slots.assign(slotCount, NoItem);
    for (std::size_t item = 0; item < items.size(); ++item) {
        slots[SlotOf(arena, arena.View(items[item].key))] = static_cast<std::uint32_t>(item + 1);
    }
}

}  // namespace Orvik::Localization
