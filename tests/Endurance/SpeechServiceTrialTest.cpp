#include <gtest/gtest.h>

#include <string>

#include "Support/Paths.h"
#include "Support/Rounds.h"
#include "Support/Waiting.h"

// The speech service is a script, and so is its trial, which reads LUMENFOLD_ENDURANCE as the other trials do and
// names the seed of a round that fails.
TEST(SpeechServiceTrialTest, HostileClientsLeaveTheServiceSpeaking) {
    const std::string command = "python3 '" + SourcePath("tests/Endurance/speech_service_trial.py") + "' >&2";
    // Its rounds have deadlines of their own; this bounds the whole, of a few rounds or of all of them.
    const auto deadline = Rounds::AreAskedFor() ? std::chrono::hours(2) : 5 * Patience;
    EXPECT_EQ(RunShell(std::chrono::duration_cast<std::chrono::seconds>(deadline), command).status, 0);
}
