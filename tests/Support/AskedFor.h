#pragma once

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

// How often a server was asked for each of its targets, the path with its query. It is told from the server's threads.
class AskedFor {
public:
    // How many times it had been asked for before.
    int Note(const std::string& target) {
        const std::scoped_lock lock(mutex);
        return times[target]++;
    }

    // Of all the targets.
    int Most() const {
        const std::scoped_lock lock(mutex);
        int most = 0;
        for (const auto& [target, count] : times) most = std::max(most, count);
        return most;
    }

private:
    mutable std::mutex mutex;
    std::map<std::string, int> times;
};
