#pragma once

#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Orvik/Formatting/CompositeFormat.h"
#include "Orvik/Localization/Entry.h"
#include "Orvik/Localization/TableStore.h"
#include "OrvikUtils/Events/TypedEvents.h"

namespace Orvik::Localization {

namespace Sources {
class ILocalizationSource;
}

// Where a missing text is not the same as an empty one.
using OptionalText = std::optional<std::string_view>;

// What the six table services share: named tables of texts by row key, and a current language. A parameter called
// `language` is the whole name of a table. All texts compare exactly.
class TableService {
public:
    using Translations = std::vector<std::pair<OptionalText, std::string_view>>;

    explicit TableService(std::string initialLanguage) { SetCurrentLanguage(std::move(initialLanguage)); }

    const std::string& CurrentLanguage() const { return _currentLanguage; }
    void SetCurrentLanguage(std::string value);
    // The names of the tables, oldest first.
    const std::vector<std::string>& Languages() const { return store.Names(); }

    // These read the table named by the bare language code.
    std::string GetFormatted(std::string_view key, const Formatting::Arguments& args) const;
    std::string GetFormattedOrDefault(OptionalText key, OptionalText defaultValue,
                                      const Formatting::Arguments& args) const;

    // A missing key or language is an invalid argument.
    void Set(OptionalText key, OptionalText language, std::string_view value, bool raiseEvent);
    void Set(OptionalText key, const Translations& translations, bool raiseEvent);
    void Set(const Entry& entry, bool raiseEvent) { Set(entry.key, entry.language, entry.value, raiseEvent); }
    // When the source throws, what was stored before stays and no event is raised.
    void ReadSource(Sources::ILocalizationSource& source, bool raiseEvent);

    bool HasLanguage(OptionalText language) const;
    bool HasLanguangeKey(OptionalText language, OptionalText key) const { return Find(language, key).has_value(); }
    bool HasCurrentLanguageKey(OptionalText key) const { return HasLanguangeKey(_currentLanguage, key); }
    bool HaveAllLanguagesKey(OptionalText key) const;
    // Each table is tested when the walk reaches it.
    auto LanguagesWithKey(std::string key) const {
        return std::views::filter(store.Names(), [this, key = std::move(key)](const std::string& name) {
            return HasLanguangeKey(name, key);
        });
    }

    bool RemoveKeyFromLanguage(OptionalText language, OptionalText key);
    bool RemoveKeyFromAllLanguages(OptionalText key);
    void Clear();

    Events::StringEvent onLanguageChange;
    // Whatever shows a text should look it up again.
    Engine::Event<> onLocalize;

protected:
    // Nothing when there is no such text. The view lasts until the next change of the tables.
    std::optional<std::string_view> Find(OptionalText language, OptionalText key) const;
    std::string FindOr(OptionalText language, OptionalText key, std::string_view defaultValue) const;

private:
    std::string _currentLanguage;
    TableStore store;
};

}  // namespace Orvik::Localization
