#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "playtest/Driver.h"

namespace Playtest {

// One JSON value, already written out, on one line.
class Json {
public:
    using Members = std::vector<std::pair<std::string_view, Json>>;

    Json(const Value& value);
    Json(bool value) : Json(Value(value)) {}
    Json(double value) : Json(Value(value)) {}
    Json(int value) : Json(static_cast<double>(value)) {}
    Json(const std::string& value) : Json(Value(value)) {}
    // It would be taken for a boolean.
    Json(const char* value) = delete;

    static Json Object(const Members& members);
    static Json List(const std::vector<Json>& items);

    const std::string& Text() const { return text; }

private:
    Json() = default;

    std::string text;
};

}  // namespace Playtest
