#pragma once

namespace Platform {

// Discards what is written to standard error for as long as it lives. The system's display and sound libraries
// complain there about every device they try, and we say in one line of our own when none works.
class QuietTerminal {
public:
    QuietTerminal();
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
    ~QuietTerminal();

private:
    int saved;
};

}  // namespace Platform
