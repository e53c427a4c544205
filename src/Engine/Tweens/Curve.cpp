/*
 * Evaluates a curve through keys and reads such keys from data. The reader refuses times that do
 * not rise, because Evaluate needs them sorted for its binary search and divides by the distance
 * between neighbours.
 */
#include "Engine/Tweens/Curve.h"

#include <algorithm>

#include "Engine/Data/Codec.h"

namespace Engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& last = *std::prev(next);
    const float span = next->time - last.time;
    const float done = (time - last.time) / span;
    const float left = 1 - done;
    const float level = std::lerp(last.value, next->value, done * done * (3 - 2 * done));
    // Both slope terms vanish at the keys. From (0, 0) to (2, 1), time 1 gives 0.5 with flat ends;
    // an outSlope of 1 adds 0.25.
    return level + span * done * left * (left * last.outSlope - done * next->inSlope);
}

void ReadValue(const Reader& reader, Curve& value) {
    std::vector<Curve::Key> keys;
    for (const Reader& item : reader.Items()) {
        const auto numbers = item.As<std::vector<float>>();
        if (numbers.size() < 2 || numbers.size() > 4) item.FailExpecting("a time, a value and up to two slopes");
        if (!keys.empty() && numbers[0] <= keys.back().time) item.Fail("each key must come later than the one before");
        const bool sloped = numbers.size() > 2;
        // A single slope serves both sides, as `back()` is then the same number.
        keys.push_back({numbers[0], numbers[1], sloped ? numbers[2] : 0, sloped ? numbers.back() : 0});
    }
    value = Curve(std::move(keys));
}

}  // namespace Engine
