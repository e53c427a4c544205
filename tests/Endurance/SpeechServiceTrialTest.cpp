#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Support/Paths.h"

// The speech service is a script, and so is its trial, which reads LUMENFOLD_ENDURANCE as the other trials do and
// names the seed of a round that fails.
TEST(SpeechServiceTrialTest, HostileClientsLeaveTheServiceSpeaking) {
    const std::string command = "python3 '" + SourcePath("tests/Endurance/speech_service_trial.py") + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}
