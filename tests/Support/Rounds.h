#pragma once

#include <functional>

// A trial of endurance is made of rounds, each of which follows from its seed alone. LUMENFOLD_ENDURANCE says which
// are played: "long" for all of them, "17" for that one, "100-199" for those; when it is not set, the first few.
struct Rounds {
    // Whether the variable is set.
    static bool AreAskedFor();

    // Stops at the first round that fails. A failure names the seed, and so does a crash or an endless loop.
    // Answers the number of rounds played.
    int Play(const std::function<void(unsigned seed)>& round) const;

    int shortForm = 0;
    int longForm = 0;
};
