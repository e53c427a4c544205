#pragma once

#include <utility>
#include <vector>

namespace Engine {

class Reader;

// An animation curve: cubic pieces between keys, level before the first and after the last. Without keys it is the
// straight line through (0, 0) and (1, 1).
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    // The keys' times must rise.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    // From (0, 0) to (1, 1) with flat ends.
    static Curve EaseInOut() { return Curve({{0, 0}, {1, 1}}); }

    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

// A list of keys, each [time, value], [time, value, slope] or [time, value, inSlope, outSlope].
void ReadValue(const Reader& reader, Curve& value);

}  // namespace Engine
