/*
 * Files texts by table and key, with the bytes in an append-only arena and only spans in the
 * tables. Replacing or removing a text leaves its old bytes behind and adds them to a count, and
 * once that passes half the arena, the live bytes are copied to a new one.
 */
#include "Orvik/Localization/TableStore.h"

namespace Orvik::Localization {

std::optional<std::string_view> TableStore::Find(std::string_view table, std::string_view key) const {
    const auto found = tables.find(table);
    if (found == tables.end()) return std::nullopt;
    const Span* text = FindText(found->second, key);
    if (!text) return std::nullopt;
    return arena.View(*text);
}

void TableStore::Set(std::string_view table, std::string_view key, std::string_view text) {
    Table& into = GetOrAddTable(table);
    if (Span* earlier = FindText(into, key)) {
        // An equal text is not added again, so reading the same table twice does not grow the
        // arena.
        if (arena.View(*earlier) != text) {
            wasted += earlier->length;
            *earlier = arena.Add(text);
            CompactIfWasteful();
        }
    } else {
        // For a row with several languages, the first Set adds the key and those that follow share
        // its span.
        if (arena.View(lastKey) != key) lastKey = arena.Add(key);
        AddItem(into, lastKey, arena.Add(text));
    }
}

bool TableStore::Remove(std::string_view table, std::string_view key) {
    const auto found = tables.find(table);
    if (found == tables.end()) return false;
    const Span* text = FindText(found->second, key);
    if (!text) return false;
    // The key counts too, although the row's other texts may still be filed under it: at worst the arena is copied
    // early.
    wasted += key.size() + text->length;
    EraseItem(found->second, key);
    CompactIfWasteful();
    return true;
}

void TableStore::Clear() {
    tables.clear();
    names.clear();
    arena.Clear();
    // An old span could start past the end of the emptied arena, where taking its view would
    // throw.
    lastKey = {};
    wasted = 0;
}

TableStore::Table& TableStore::GetOrAddTable(std::string_view name) {
    if (const auto found = tables.find(name); found != tables.end()) return found->second;
    return tables[names.emplace_back(name)];
}

void TableStore::CompactIfWasteful() {
    // An arena of 100 bytes is kept at 50 wasted and copied at 51.
    if (2 * wasted <= arena.Size()) return;
    TextArena compacted;
    // A key filed under several tables is copied once, as it was kept.
    std::unordered_map<std::uint64_t, Span> keys;
    for (auto& [name, table] : tables) {
        // The slots need no change, since they hold item numbers and keys are hashed by their
        // bytes, not their spans.
        for (Item& item : table.items) {
            const auto [moved, isNew] = keys.try_emplace(std::uint64_t{item.key.offset} << 32 | item.key.length);
            if (isNew) moved->second = compacted.Add(arena.View(item.key));
            item.key = moved->second;
            item.text = compacted.Add(arena.View(item.text));
        }
    }
    arena = std::move(compacted);
    lastKey = {};
    wasted = 0;
}

}  // namespace Orvik::Localization
