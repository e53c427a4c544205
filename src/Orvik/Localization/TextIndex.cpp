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
    const std::uint32_t item = slots[SlotOf(arena, key)];
    items[item - 1] = items.back();
    items.pop_back();
    // Removing is rare: the slots are laid out again rather than mended.
    Rebuild(arena, slots.size());
    return true;
}

std::size_t TextIndex::SlotOf(const TextArena& arena, std::string_view key) const {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>{}(key)&mask;; slot = (slot + 1) & mask) {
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
