/*
 * Plays rounds seed by seed and sees to it that a round that goes wrong leaves its seed behind.
 * Chosen turns the environment variable into a range of seeds. Play then covers each round in
 * three ways: a trace for failed checks, a catch for exceptions, and a DeathWatch for fatal
 * signals and endless loops. The watch works through globals, signal handlers and a timer that
 * belong to the whole process, so no two may live at once.
 */
#include "Support/Rounds.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <tuple>

#include "Engine/Math/Numbers.h"

// Null in a build without the sanitizers.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(
    void (*callback)());  // NOLINT(bugprone-reserved-identifier)

namespace {

constexpr const char* Variable = "LUMENFOLD_ENDURANCE";
// Of the processor's time, so that a busy machine does not count. No round that ends comes near it.
constexpr int EndlessSeconds = 120;
// SIGVTALRM is here for the timer of DeathWatch, which sends it when a round takes too long.
constexpr std::array FatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGVTALRM};

// Global, for the signal handler.
std::string lastWords;
std::array<struct sigaction, NSIG> usualActions;

// Does no more than write, as a signal handler may not allocate or format; the text is made ready
// beforehand.
void SayLastWords() {
    std::ignore = write(STDERR_FILENO, lastWords.data(), lastWords.size());
}

void OnFatalSignal(int number) {
    SayLastWords();
    // With the former action back in place, the signal raised again arrives when this handler
    // returns, and the process ends as it would have without the watch.
    sigaction(number, &usualActions[static_cast<std::size_t>(number)], nullptr);
    raise(number);
}

// While it lives, the process does not die in silence, and does not loop for ever.
class DeathWatch {
public:
    explicit DeathWatch(const std::string& words) {
        // Set before the handlers that read it are installed.
        lastWords = words + '\n';
        struct sigaction action {};
        action.sa_handler = OnFatalSignal;
        // Uses the alternate stack if the thread has one, as a handler cannot run on a stack that
        // has overflowed.
        action.sa_flags = SA_ONSTACK;
        for (const int number : FatalSignals)
            sigaction(number, &action, &usualActions[static_cast<std::size_t>(number)]);
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(SayLastWords);
        SetTimer(EndlessSeconds);
    }
    DeathWatch(const DeathWatch&) = delete;
    DeathWatch& operator=(const DeathWatch&) = delete;
    ~DeathWatch() {
        // Stopped before the handlers go, since SIGVTALRM kills the process by default.
        SetTimer(0);
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(nullptr);
        for (const int number : FatalSignals)
            sigaction(number, &usualActions[static_cast<std::size_t>(number)], nullptr);
    }

private:
    static void SetTimer(int seconds) {
        // An interval of zero lets the timer fire once; zero seconds switch it off.
        const itimerval timer{.it_interval = {}, .it_value = {.tv_sec = seconds, .tv_usec = 0}};
        setitimer(ITIMER_VIRTUAL, &timer, nullptr);
    }
};

// The first seed and the last.
std::pair<int, int> Chosen(const Rounds& rounds) {
    if (!Rounds::AreAskedFor()) return {1, rounds.shortForm};
    const std::string_view wanted = std::getenv(Variable);
    if (wanted == "long") return {1, rounds.longForm};
    const std::size_t dash = wanted.find('-');
    const auto first = Engine::ParseInt(wanted.substr(0, dash));
    // "17" has no dash and is both first and last; "100-199" splits into 100 and 199.
    const auto last = dash == std::string_view::npos ? first : Engine::ParseInt(wanted.substr(dash + 1));
    if (!first || !last || *last < *first) {
        throw std::invalid_argument(fmt::format("{} takes \"long\", a seed, or seeds as in \"100-199\"", Variable));
    }
    return {*first, *last};
}

}  // namespace

bool Rounds::AreAskedFor() {
    return std::getenv(Variable) != nullptr;
}

int Rounds::Play(const std::function<void(unsigned seed)>& round) const {
    const auto [first, last] = Chosen(*this);
    int played = 0;
    // The failed round counts as played: if seed 3 of 1 to 10 fails, the answer is 3.
    for (; played <= last - first && !testing::Test::HasFailure(); ++played) {
        const std::string replay = fmt::format("replay with {}={}", Variable, first + played);
        SCOPED_TRACE(replay);
        // Made anew for each round, which so gets the full time.
        const DeathWatch watch("the round did not come to its end; " + replay);
        try {
            round(static_cast<unsigned>(first + played));
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    return played;
}
