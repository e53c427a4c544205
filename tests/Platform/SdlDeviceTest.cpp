/*
 * Checks how the language is picked from environment variables: each case holds a small
 * environment, a lambda looks names up in it, and PreferredCulture has to choose with "it" and
 * "en" on offer.
 */
#include <gtest/gtest.h>

#include <map>

#include "Platform/SdlDevice.h"

using Platform::SdlDevice;

namespace {

// As translated programs read the environment: a locale by LC_ALL, LC_MESSAGES or LANG, and LANGUAGE before it.
TEST(SdlDeviceTest, TheDevicesLanguageIsReadInTheOrderThatTranslatedProgramsKeep) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* culture;
    };
    // In a LANGUAGE list the first entry that is on offer wins and keeps its region but not its
    // encoding: de_DE:fr::it_CH.UTF-8:en gives it_CH. With none on offer the first entry, de_DE,
    // comes back.
    const std::vector<Case> cases{
        {{{"LANG", "it_IT.UTF-8"}}, "it_IT"},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "it_IT@euro"}}, "it_IT"},
        {{{"LANG", "it_IT.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}, "de_DE"},
        {{{"LANG", "it_IT.UTF-8"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}}, "it_IT"},
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "it"}}, "it"},
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "de_DE:fr::it_CH.UTF-8:en"}}, "it_CH"},
        {{{"LANG", "it_IT.UTF-8"}, {"LANGUAGE", "de_DE:fr"}}, "de_DE"},
        {{{"LANG", "it_IT.UTF-8"}, {"LANGUAGE", ":::"}}, "it_IT"},
        {{{"LANG", "it_IT.UTF-8"}, {"LANGUAGE", ""}}, "it_IT"},
        // Untranslated; a LANGUAGE under such a locale, or under none, counts for nothing.
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "it"}}, "en"},
        {{{"LC_ALL", "POSIX"}, {"LANG", "it_IT.UTF-8"}}, "en"},
        {{{"LANGUAGE", "it"}}, "en"},
        {{{"LANG", "it_IT.UTF-8"}, {"LANGUAGE", "C:it"}}, "en"},
        {{{"LANG", std::string(100'000, 'i')}}, nullptr},
    };
    for (const Case& shape : cases) {
        const auto read = [&](const char* name) {
            const auto found = shape.environment.find(name);
            // Like getenv: null for a name that is missing, but an empty text for one set to
            // nothing.
            return found == shape.environment.end() ? nullptr : found->second.c_str();
        };
        const std::string culture = SdlDevice::PreferredCulture({"it", "en"}, read);
        // A null culture stands for LANG unchanged, here 100'000 letters.
        const std::string expected = shape.culture ? shape.culture : shape.environment.at("LANG");
        EXPECT_EQ(culture, expected) << testing::PrintToString(shape.environment);
    }
}

}  // namespace
