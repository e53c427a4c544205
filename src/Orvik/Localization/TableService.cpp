/*
 * Puts null handling and change events around the table store. Lookups go through Find, for which
 * a null key or language means no text, while writing with one throws. The bulk writers store each
 * text silently and raise onLocalize at most once, after the last. Removing and clearing raise no
 * event.
 */
#include "Orvik/Localization/TableService.h"

#include <algorithm>
#include <stdexcept>

#include "Orvik/Localization/Sources/FormatException.h"
#include "Orvik/Localization/Sources/ILocalizationSource.h"

namespace Orvik::Localization {

void TableService::SetCurrentLanguage(std::string value) {
    if (value == _currentLanguage) return;
    // Stored before either event, so that a listener that looks a text up already reads the new
    // language's table.
    _currentLanguage = value;
    onLanguageChange.Raise(value);
    onLocalize.Raise();
}

std::string TableService::GetFormatted(std::string_view key, const Formatting::Arguments& args) const {
    return GetFormattedOrDefault(key, key, args);
}

std::string TableService::GetFormattedOrDefault(OptionalText key, OptionalText defaultValue,
                                                const Formatting::Arguments& args) const {
    // An empty text counts as found and is formatted; the default serves only when the key is
    // absent.
    if (const auto format = Find(_currentLanguage, key)) return Formatting::CompositeFormat(*format, args);
    if (!defaultValue) throw Sources::FormatException("there is no text to format");
    return Formatting::CompositeFormat(*defaultValue, args);
}

void TableService::Set(OptionalText key, OptionalText language, std::string_view value, bool raiseEvent) {
    if (!key || !language) {
        // The table is made before the key is looked at.
        if (language) store.AddTable(*language);
        throw std::invalid_argument("key or language are null");
    }
    store.Set(*language, *key, value);
    // Raised even when the stored text was already the same.
    if (raiseEvent) onLocalize.Raise();
}

void TableService::Set(OptionalText key, const Translations& translations, bool raiseEvent) {
    // A null language throws midway: the pairs before it stay stored, and no event follows.
    for (const auto& [language, value] : translations) Set(key, language, value, false);
    if (raiseEvent) onLocalize.Raise();
}

void TableService::ReadSource(Sources::ILocalizationSource& source, bool raiseEvent) {
    for (const auto entries = source.GetEnumerator(); entries->MoveNext();) Set(entries->Current(), false);
    if (raiseEvent) onLocalize.Raise();
}

bool TableService::HasLanguage(OptionalText language) const {
    if (!language) throw std::invalid_argument("language is null");
    return store.Has(*language);
}

bool TableService::HaveAllLanguagesKey(OptionalText key) const {
    // True when there are no tables at all; otherwise a null key gives false.
    return std::ranges::all_of(store.Names(), [&](const std::string& name) { return HasLanguangeKey(name, key); });
}

bool TableService::RemoveKeyFromLanguage(OptionalText language, OptionalText key) {
    return language && key && store.Remove(*language, *key);
}

bool TableService::RemoveKeyFromAllLanguages(OptionalText key) {
    bool removed = false;
    // The operator does not short-circuit, so the key is removed from the remaining tables even
    // after one has reported success.
    for (const std::string& name : store.Names()) removed |= RemoveKeyFromLanguage(name, key);
    return removed;
}

void TableService::Clear() {
    // The current language stays, so lookups find nothing until its table is filled again.
    store.Clear();
}

std::optional<std::string_view> TableService::Find(OptionalText language, OptionalText key) const {
    if (!language || !key) return std::nullopt;
    return store.Find(*language, *key);
}

std::string TableService::FindOr(OptionalText language, OptionalText key, std::string_view defaultValue) const {
    // Copied, because the view that Find gives ends with the next change of the tables.
    return std::string(Find(language, key).value_or(defaultValue));
}

}  // namespace Orvik::Localization
