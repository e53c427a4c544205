#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "Orvik/Localization/TextArena.h"

namespace Orvik::Localization {

// The texts of one table by their keys, which both lie in an arena that the caller keeps and passes in: sixteen bytes
// an entry and at most sixteen more for its slots, in one open-addressed hash table.
class TextIndex {
public:
    using Span = TextArena::Span;

    // The text filed under the key, which may be changed in place; null when there is none.
    const Span* Find(const TextArena& arena, std::string_view key) const;
    Span* Find(const TextArena& arena, std::string_view key) {
        return const_cast<Span*>(std::as_const(*this).Find(arena, key));
    }
    // Files a text under a key that has none yet.
    void Add(const TextArena& arena, Span key, Span text);
    bool Erase(const TextArena& arena, std::string_view key);
    // Lets each key and text be moved to where the same bytes lie in another arena.
    template <class MoveKey, class MoveText>
    void MoveSpans(MoveKey moveKey, MoveText moveText) {
        for (Item& item : items) {
            item.key = moveKey(item.key);
            item.text = moveText(item.text);
        }
    }

private:
    struct Item {
        Span key;
        Span text;
    };
    static constexpr std::uint32_t NoItem = 0;

    // The slot where a search for the key begins.
    std::size_t HomeOf(std::string_view key) const;
    // The slot that holds the key's item, or else the empty one where it would go.
    std::size_t SlotOf(const TextArena& arena, std::string_view key) const;
    void Rebuild(const TextArena& arena, std::size_t slotCount);

    std::vector<Item> items;
    // The number of an item, from one; NoItem where empty. A power of two in size, never more than half full.
    std::vector<std::uint32_t> slots;
};

}  // namespace Orvik::Localization
