#include "Orvik/Localization/StoredLanguage.h"

#include "Engine/Core/World.h"
#include "Engine/Ports/Device.h"
#include "Engine/Settings/Settings.h"

using namespace Engine;

namespace Orvik::Localization {
namespace {

constexpr std::string_view LanguageKey = "Lang";
// Enough to tell what was there; a damaged file may hold a megabyte.
constexpr std::size_t LongestQuote = 40;

// Escaped, so that no byte of it can break the log line.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text.substr(0, LongestQuote)) {
        const auto byte = static_cast<unsigned char>(character);
        quoted += byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\' ? std::string(1, character)
                                                                             : fmt::format("\\x{:02X}", byte);
    }
    return quoted + (text.size() > LongestQuote ? "…\"" : "\"");
}

// The stored value that was last reported as unknown, as the log showed it: never empty.
struct WarnedLanguage {
    std::string shown;
};

}  // namespace

std::string StoredLanguage::Read() {
    const std::string device = Port<Device>().IsItalian() ? "it" : "en";
    if (!Settings().Has(LanguageKey)) return device;
    const std::string stored = Settings().GetString(LanguageKey);
    if (stored == "it" || stored == "en") return stored;
    // To a text's getter, a number is missing.
    const bool isNumber = stored.empty() && Settings().GetString(LanguageKey, "-") == "-";
    const std::string shown = isNumber ? std::to_string(Settings().GetInt(LanguageKey)) : Quoted(stored);
    // Every loader asks, and once a run is enough to tell. The value stays stored: a loader writes nothing, and the
    // player's next choice replaces it.
    std::string& warned = World::Current().Use<WarnedLanguage>().shown;
    if (warned != shown) {
        warned = shown;
        Log::Warning("the stored language {} is not one the game has: the device's, \"{}\", takes its place", shown,
                     device);
    }
    return device;
}

void StoredLanguage::Save(const std::string& code) {
    Settings().SetString("CurrentLang", code);
    Settings().SetString(LanguageKey, code);
    Settings().Save();
}

}  // namespace Orvik::Localization
