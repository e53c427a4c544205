/*
 * Holds App::ParseServiceAddress against a table of addresses, each beside the text it must return
 * or nullopt for a refusal.
 */
#include <gmock/gmock.h>

#include "App/Startup.h"

namespace {

TEST(StartupTest, AServiceAddressNamesAHostAndItsSchemeIsWrittenSmall) {
    // An accepted address comes back as given except for the case of its scheme; capitals in the
    // host stay. A password may contain @ and a colon, as the last @ ahead of the path ends it. An
    // IPv6 host needs both brackets with something between them. The port may be left empty after
    // its colon, but 0, 65536 and a sign are refused.
    const struct {
        std::string_view given;
        std::optional<std::string> taken;
    } cases[] = {
        {"http://127.0.0.1:8731", "http://127.0.0.1:8731"},
        {"HTTP://Speech.Example/", "http://Speech.Example/"},
        {"hTtPs://reader:p@ss:w@speech.example:443/voice", "https://reader:p@ss:w@speech.example:443/voice"},
        {"http://[::1]:8731", "http://[::1]:8731"},
        {"http://speech.example:/", "http://speech.example:/"},
        {"http://", std::nullopt},
        {"https:///translate", std::nullopt},
        {"http://:8731", std::nullopt},
        {"http://reader:secret@/", std::nullopt},
        {"http://[]:80", std::nullopt},
        {"http://[::1", std::nullopt},
        {"http://[::1]8731", std::nullopt},
        {"http://speech.example:0", std::nullopt},
        {"http://speech.example:65536", std::nullopt},
        {"http://speech.example:+80", std::nullopt},
        {"http://speech.example:99999999999999999999", std::nullopt},
        {"http://speech example", std::nullopt},
        {"http://speech.example/\n", std::nullopt},
        {"http://speech.example/?voice=it", std::nullopt},
        {"http://speech.example#top", std::nullopt},
        {"ftp://speech.example", std::nullopt},
        {"httpx://speech.example", std::nullopt},
        {"speech.example:8731", std::nullopt},
        {"http:/speech.example", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [given, taken] : cases) EXPECT_EQ(App::ParseServiceAddress(given), taken) << given;
}

}  // namespace
