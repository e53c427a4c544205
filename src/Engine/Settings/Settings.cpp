/*
 * Keeps settings in two maps: values, which the getters and setters work on, and saved, a copy of
 * what was last read from the file or written to it. Construction fills both, Save writes when
 * they differ or the last attempt failed, and destruction saves once more.
 */
#include "Engine/Settings/Settings.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Ports/SettingsFile.h"

namespace Engine {
namespace {

template <class T>
const T* Find(const SettingValues& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

SettingsStore::SettingsStore() : SettingsStore(Port<SettingsFile>()) {}

SettingsStore::SettingsStore(SettingsFile& file) : file(file) {
    Load();
}

SettingsStore::~SettingsStore() {
    Save();
}

void SettingsStore::Load() {
    try {
        ParsedSettings parsed = ParseSettings(file.Read());
        saved = values = std::move(parsed.values);
        if (parsed.firstDamagedLine == 0) return;
        Log::Error("the settings in {} are damaged at line {}; using what can be read", file.Name(),
                   parsed.firstDamagedLine);
    } catch (const std::runtime_error& error) {
        Log::Error("cannot read the settings in {}: {}", file.Name(), error.what());
    }
    // Reached by a damaged file and an unreadable one alike. After a failed read both maps are
    // empty, so the file stays untouched until something is set.
    mustKeepAside = true;
}

int SettingsStore::GetInt(std::string_view key, int whenMissing) const {
    const int* value = Find<int>(values, key);
    return value ? *value : whenMissing;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view whenMissing) const {
    const std::string* value = Find<std::string>(values, key);
    return value ? *value : std::string(whenMissing);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    values[std::string(key)] = value;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
}

void SettingsStore::SetAll(const SettingValues& changes) {
    for (const auto& [key, value] : changes) values[key] = value;
}

void SettingsStore::Delete(std::string_view key) {
    values.erase(std::string(key));
}

void SettingsStore::Save() {
    // Equal maps are not enough after a failure: with 1 saved, a failed save of 2 and a return to
    // 1, the file may hold 2.
    if (values == saved && !lastSaveFailed) return;
    try {
        if (mustKeepAside) {
            Log::Warning("the earlier settings file is kept as {}", file.KeepAside());
            // Cleared before Replace, so that a retry does not put the file aside twice; if
            // KeepAside throws, the flag stays and nothing is replaced.
            mustKeepAside = false;
        }
        file.Replace(FormatSettings(values));
        saved = values;
        lastSaveFailed = false;
    } catch (const std::runtime_error& error) {
        Log::Error("cannot save the settings in {}: {}", file.Name(), error.what());
        lastSaveFailed = true;
    }
}

SettingsStore& Settings() {
    return World::Current().Use<SettingsStore>();
}

}  // namespace Engine
