/*
 * Keeps interface descriptions in two lists by origin and searches them one by one for an exact
 * name. A description must be added to the current world's registry before a lookup can find it; a
 * failed lookup gives null.
 */
#include "OrvikUtils/Editor/TemplateKeywords/InterfaceRegistry.h"

#include <algorithm>

#include "Engine/Core/World.h"

namespace Orvik::Editor::TemplateKeywords {

InterfaceRegistry& InterfaceRegistry::Current() {
    return Engine::World::Current().Use<InterfaceRegistry>();
}

void InterfaceRegistry::Add(Description description, Origin origin) {
    (origin == Origin::Game ? ofGame : ofLibraries).push_back(std::move(description));
}

InterfaceRegistry::Description InterfaceRegistry::Find(std::string_view fullName, std::string_view shortName) const {
    for (const auto* known : {&ofGame, &ofLibraries}) {
        for (const std::string_view name : {fullName, shortName}) {
            // The projection reads the name through the shared pointer, so no entry may be null;
            // of equal names in one list, the first added wins.
            const auto found = std::ranges::find(*known, name, &InterfaceDescription::name);
            if (found != known->end()) return *found;
        }
    }
    return nullptr;
}

}  // namespace Orvik::Editor::TemplateKeywords
