/*
 * Reads a settings switch, which is on only at exactly 1, and logs parts that were skipped.
 */
#include "Scripts/Utils/Accessibility/Accessibility.h"

#include "Engine/Settings/Settings.h"

bool Accessibility::IsOn(std::string_view key) {
    return Engine::Settings().GetInt(key) == 1;
}

void Accessibility::WarnMissing(const Engine::Component& asker, std::string_view what) {
    Engine::Log::Warning("{}: skipped a missing {}", asker.Path(), what);
}
