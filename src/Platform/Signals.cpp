#include "Platform/Signals.h"

#include <atomic>
#include <csignal>

namespace Platform {
namespace {

// The signal may land on any thread, so the flag must be lock-free to be set safely from its handler.
std::atomic<bool> hasHungUp = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void NoteHangUp(int) {
    hasHungUp.store(true, std::memory_order_relaxed);
}

}  // namespace

void TakeDesktopSignals() {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    action.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &action, nullptr);
    // Under nohup the game is meant to outlive the terminal.
    struct sigaction previous {};
    sigaction(SIGHUP, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) return;
    action.sa_handler = NoteHangUp;
    sigaction(SIGHUP, &action, nullptr);
}

bool HasHungUp() {
    return hasHungUp.load(std::memory_order_relaxed);
}

}  // namespace Platform
