#include "Orvik/Localization/TableService.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "Orvik/Localization/Sources/FormatException.h"
#include "Orvik/Localization/Sources/ILocalizationSource.h"

namespace Orvik::Localization {

void TableService::SetCurrentLanguage(std::string value) {
    if (value == _currentLanguage) return;
    _currentLanguage = value;
    onLanguageChange.Raise(value);
    onLocalize.Raise();
}

std::string TableService::GetFormatted(std::string_view key, const Formatting::Arguments& args) const {
    return GetFormattedOrDefault(key, key, args);
}

std::string TableService::GetFormattedOrDefault(OptionalText key, OptionalText defaultValue,
                                                const Formatting::Arguments& args) const {
    if (const auto format = Find(_currentLanguage, key)) return Formatting::CompositeFormat(*format, args);
    if (!defaultValue) throw Sources::FormatException("there is no text to format");
    return Formatting::CompositeFormat(*defaultValue, args);
}

void TableService::Set(OptionalText key, OptionalText language, std::string_view value, bool raiseEvent) {
    TextIndex* table = language ? &GetOrCreateLanguage(*language) : nullptr;
    if (!table || !key) throw std::invalid_argument("key or language are null");
    if (TextArena::Span* text = table->Find(arena, *key)) {
        if (arena.View(*text) != value) {
            wasted += text->length;
            *text = arena.Add(value);
            CompactIfWasteful();
        }
    } else {
        if (arena.View(lastKey) != *key) lastKey = arena.Add(*key);
        table->Add(arena, lastKey, arena.Add(value));
    }
    if (raiseEvent) onLocalize.Raise();
}

void TableService::Set(OptionalText key, const Translations& translations, bool raiseEvent) {
    for (const auto& [language, value] : translations) Set(key, language, value, false);
    if (raiseEvent) onLocalize.Raise();
}

void TableService::ReadSource(Sources::ILocalizationSource& source, bool raiseEvent) {
    for (const auto entries = source.GetEnumerator(); entries->MoveNext();) Set(entries->Current(), false);
    if (raiseEvent) onLocalize.Raise();
}

bool TableService::HasLanguage(OptionalText language) const {
    if (!language) throw std::invalid_argument("language is null");
    return languages.contains(*language);
}

bool TableService::HaveAllLanguagesKey(OptionalText key) const {
    return std::ranges::all_of(tableNames, [&](const std::string& name) { return HasLanguangeKey(name, key); });
}

bool TableService::RemoveKeyFromLanguage(OptionalText language, OptionalText key) {
    if (!HasLanguangeKey(language, key)) return false;
    TextIndex& table = GetOrCreateLanguage(*language);
    // The key counts too, although the row's other texts may still be filed under it: at worst the arena is copied
    // early.
    wasted += key->size() + table.Find(arena, *key)->length;
    table.Erase(arena, *key);
    CompactIfWasteful();
    return true;
}

bool TableService::RemoveKeyFromAllLanguages(OptionalText key) {
    bool removed = false;
    for (const std::string& name : tableNames) removed |= RemoveKeyFromLanguage(name, key);
    return removed;
}

void TableService::Clear() {
    languages.clear();
    tableNames.clear();
    arena.Clear();
    lastKey = {};
    wasted = 0;
}

std::optional<std::string_view> TableService::Find(OptionalText language, OptionalText key) const {
    if (!language || !key) return std::nullopt;
    const auto table = languages.find(*language);
    if (table == languages.end()) return std::nullopt;
    const TextArena::Span* text = table->second.Find(arena, *key);
    if (!text) return std::nullopt;
    return arena.View(*text);
}

std::string TableService::FindOr(OptionalText language, OptionalText key, std::string_view defaultValue) const {
    return std::string(Find(language, key).value_or(defaultValue));
}

void TableService::CompactIfWasteful() {
    if (2 * wasted <= arena.Size()) return;
    TextArena compacted;
    // A key filed under several tables is copied once, as it was kept.
    std::unordered_map<std::uint64_t, TextArena::Span> keys;
    const auto moveKey = [&](TextArena::Span key) {
        const auto [moved, isNew] = keys.try_emplace(std::uint64_t{key.offset} << 32 | key.length);
        if (isNew) moved->second = compacted.Add(arena.View(key));
        return moved->second;
    };
    const auto moveText = [&](TextArena::Span text) { return compacted.Add(arena.View(text)); };
    for (auto& [name, table] : languages) table.MoveSpans(moveKey, moveText);
    arena = std::move(compacted);
    lastKey = {};
    wasted = 0;
}

TextIndex& TableService::GetOrCreateLanguage(std::string_view language) {
    if (const auto found = languages.find(language); found != languages.end()) return found->second;
    return languages[tableNames.emplace_back(language)];
}

}  // namespace Orvik::Localization
