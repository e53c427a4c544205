#pragma once

namespace Platform {

// Set once, before anything else runs. A pipe that closes, as when the log goes through `head` or to a collector that
// restarts, fails the write that meets it instead of ending the process. A hang-up, which the terminal that started the
// game sends as it closes, asks the game to end as SIGINT and SIGTERM do, so that it saves first; unless hang-ups
// are ignored already, as under nohup.
void TakeDesktopSignals();

// Whether a hang-up has come.
bool HasHungUp();

}  // namespace Platform
