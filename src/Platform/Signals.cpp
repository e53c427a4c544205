#include "Platform/Signals.h"

#include <csignal>

namespace Platform {
namespace {

volatile std::sig_atomic_t hasHungUp = 0;

void NoteHangUp(int) {
    hasHungUp = 1;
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
    return hasHungUp != 0;
}

}  // namespace Platform
