/*
 * Every draw takes from one generator, so the same seed gives the same results only while the
 * calls keep their order and number.
 */
#pragma once

#include <iterator>
#include <random>

// Chance that follows from a seed, alike with every standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : generator(seed) {}

    // The limit must not be 0.
    std::size_t Below(std::size_t limit) { return generator() % limit; }
    int Between(int least, int most) {
        // Both ends can come up: Between(1, 4) adds 0 to 3 to 1.
        return least + static_cast<int>(generator() % static_cast<unsigned>(most - least + 1));
    }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    // From 0 to 1.
    float Fraction() { return static_cast<float>(generator()) / static_cast<float>(std::mt19937::max()); }

    template <class Range>
    auto AnyOf(const Range& range) {
        // Returns a copy, so a temporary range will do, but not an empty one.
        return std::data(range)[Below(std::size(range))];
    }

private:
    std::mt19937 generator;
};
