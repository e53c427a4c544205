/*
 * Keeps settings as text in memory and derives the clock from game time.
 */
#include "Support/FakeSystem.h"

#include <cmath>

#include "Engine/Core/Globals.h"
#include "Engine/Settings/SettingsText.h"

void FakeSettingsFile::Replace(const std::string& value) {
    text = value;
    ++writes;
}

// Parses the text as last written, and turns an integer into decimal digits.
std::string FakeSettingsFile::Saved(const std::string& key) const {
    const Engine::SettingValues values = Engine::ParseSettings(text).values;
    const auto found = values.find(key);
    if (found == values.end()) return "(missing)";
    const int* number = std::get_if<int>(&found->second);
    return number ? std::to_string(*number) : std::get<std::string>(found->second);
}

Engine::LocalTime FakeClock::Now() const {
    using namespace std::chrono;
    return local_days(2025y / December / 5) + 9h + 7min + milliseconds(Milliseconds());
}

std::int64_t FakeClock::Milliseconds() const {
    // Game time of 1.5 seconds with 200 ms skipped gives 1700, which Now shows as 09:07:01.700.
    return std::llround(Engine::Time::Now() * std::milli::den) + skipped.count();
}
