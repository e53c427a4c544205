#pragma once

#include <string>

#include "Engine/Core/Event.h"

namespace Orvik::Localization {

// One text, and where it is filed.
struct Entry {
    // The name of the table: "it", or "text_en".
    std::string language;
    std::string key;
    std::string value;

    bool operator==(const Entry&) const = default;
};

using EntryEvent = Engine::Event<Entry>;

}  // namespace Orvik::Localization
