#pragma once

#include <string>

namespace Engine {

// Where the settings store is kept between runs. Each operation throws a std::runtime_error when it fails.
class SettingsFile {
public:
    virtual ~SettingsFile() = default;

    // For messages.
    virtual std::string Name() const = 0;
    // Empty when there is no file yet.
    virtual std::string Read() = 0;
    // However this ends, the file holds the old text or the new.
    virtual void Replace(const std::string& text) = 0;
    // Preserves the file under a name that no other has, and returns that name.
    virtual std::string KeepAside() = 0;
};

}  // namespace Engine
