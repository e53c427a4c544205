#include "Support/Waiting.h"

#include <stdexcept>
#include <string>
#include <thread>

void WaitUntil(std::chrono::seconds deadline, std::string_view what, const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            throw std::runtime_error("waited " + std::to_string(deadline.count()) + " s in vain for " +
                                     std::string(what));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
