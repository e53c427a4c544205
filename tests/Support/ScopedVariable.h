/*
 * Keeps the old value of an environment variable and puts it back at the end, or unsets the
 * variable if it had none.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        // Copied, as setenv may invalidate the pointer.
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value.c_str(), true);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { previous ? setenv(name, previous->c_str(), true) : unsetenv(name); }

private:
    // Not a copy: the text must outlive this object.
    const char* name;
    std::optional<std::string> previous;
};
