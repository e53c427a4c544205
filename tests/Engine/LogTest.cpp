#include <gmock/gmock.h>

#include "Engine/Core/Log.h"

using namespace Engine;

namespace {

TEST(LogTest, NeverWritesTheUserPartOfAnAddress) {
    const struct {
        std::string message;
        std::string written;
    } cases[] = {
        {"Url: https://reader:s3cret@speech.example/tts?q=a@b", "Url: https://***@speech.example/tts?q=a@b"},
        {"http://only-a-name@host:8731", "http://***@host:8731"},
        {"ftp://a:p@ss@host/x and HTTPS://b:c@d#e@f", "ftp://***@host/x and HTTPS://***@d#e@f"},
        {"\"http://x:y@h\" or 'http://x:y@h'", "\"http://***@h\" or 'http://***@h'"},
        {"mail me@home, see http://host/a@b or ://x@y", "mail me@home, see http://host/a@b or ://x@y"},
        {"http://", "http://"},
    };
    std::vector<std::string> written;
    const Log::Redirect redirect([&](Log::Level, std::string_view message) { written.emplace_back(message); });
    for (const auto& [message, expected] : cases) {
        Log::Info("{}", message);
        EXPECT_EQ(written.back(), expected);
    }
}

}  // namespace
