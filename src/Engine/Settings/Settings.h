#pragma once

#include <string>
#include <string_view>

#include "Engine/Settings/SettingsText.h"

namespace Engine {

class SettingsFile;

// Integers and texts under text keys. A write is seen by every later read at once, and becomes durable at the next
// save or when the store ends. Trouble with the file costs an error log, never an exception or what was on disk.
class SettingsStore {
public:
    // On the current world's settings file.
    SettingsStore();
    explicit SettingsStore(SettingsFile& file);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();

    // A key that holds the other type counts as missing.
    int GetInt(std::string_view key, int whenMissing = 0) const;
    std::string GetString(std::string_view key, std::string_view whenMissing = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void SetAll(const SettingValues& changes);
    bool Has(std::string_view key) const { return values.contains(key); }
    void Delete(std::string_view key);

    // Does nothing when the file is up to date. What a failed save could not write, the next one writes.
    void Save();

private:
    void Load();

    SettingsFile& file;
    SettingValues values;
    SettingValues saved;
    // The file holds something that was not understood, so it must not be written over.
    bool mustKeepAside = false;
    // A save that failed late may have replaced the file all the same.
    bool lastSaveFailed = false;
};

// The current world's store.
SettingsStore& Settings();

}  // namespace Engine
