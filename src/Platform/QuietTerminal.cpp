/*
 * Puts /dev/null in the place of standard error and keeps a duplicate of the original descriptor,
 * which the destructor puts back.
 */
#include "Platform/QuietTerminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace Platform {

QuietTerminal::QuietTerminal() : saved(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = saved < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without a duplicate there would be no way back, so standard error then stays as it is.
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietTerminal::~QuietTerminal() {
    if (saved < 0) return;
    dup2(saved, STDERR_FILENO);
    close(saved);
}

}  // namespace Platform
