#include <gmock/gmock.h>

#include <thread>

#include "Platform/ModuleHttp.h"
#include "Support/LoopbackServer.h"
#include "Support/Paths.h"

using namespace Engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

const std::string LongBody = std::string(300'000, 'x') + '\0' + "end";

LoopbackServer::Reply Serve(const std::string& path) {
    if (path == "/long") return {.body = LongBody};
    if (path == "/moved") return {.status = 302, .location = "/long"};
    if (path == "/circle") return {.status = 302, .location = "/circle"};
    if (path == "/to-ftp") return {.status = 302, .location = "ftp://127.0.0.1/"};
    if (path == "/to-file") return {.status = 302, .location = "file://" + SourcePath("CMakeLists.txt")};
    if (path == "/silent") return {.silent = true};
    return {.status = 404};
}

class RealHttp : public testing::Test {
protected:
    HttpAnswer Fetch(const std::string& url, const HttpLimits& limits = {}) {
        const auto transfer = http.Get(url, limits);
        for (http.Poll(); !transfer->answer; http.Poll()) std::this_thread::sleep_for(1ms);
        return *transfer->answer;
    }

    LoopbackServer server{Serve};
    Platform::ModuleHttp http;
};

TEST_F(RealHttp, FollowsARedirectAndReportsTheStatus) {
    const HttpAnswer answer = Fetch(server.Url("/moved"), {.bytes = LongBody.size()});
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.body == LongBody);
    EXPECT_EQ(Fetch(server.Url("/nothing")).status, 404);
}

TEST_F(RealHttp, RefusesWhatIsUnsafeOrBeyondItsLimits) {
    const LoopbackServer stranger(Serve, LoopbackServer::Security::SelfSigned);
    const struct {
        std::string url;
        HttpLimits limits;
        std::string error;
    } cases[] = {
        {"file://" + SourcePath("CMakeLists.txt"), {}, "\"file\""},
        {server.Url("/to-file"), {}, "\"file\""},
        {server.Url("/to-ftp"), {}, "\"ftp\""},
        {server.Url("/circle"), {}, "redirects"},
        {server.Url("/long") + '\0' + "er", {}, "URL"},
        {stranger.Url("/long"), {}, "certificate"},
        {server.Url("/long"), {.bytes = LongBody.size() - 1}, "larger than"},
        {server.Url("/silent"), {.seconds = 0.05f}, "time"},
    };
    for (const auto& [url, limits, error] : cases) {
        const HttpAnswer answer = Fetch(url, limits);
        EXPECT_THAT(answer.error, HasSubstr(error)) << url;
        EXPECT_EQ(answer.body, "") << url;
    }
}

TEST_F(RealHttp, ASilentServerHoldsUpNoOtherTransferAndCanBeLeft) {
    auto waiting = http.Get(server.Url("/silent"), {.seconds = 600});
    EXPECT_EQ(Fetch(server.Url("/long")).status, 200);
    EXPECT_FALSE(waiting->answer);
    waiting.reset();
    EXPECT_EQ(Fetch(server.Url("/long")).status, 200);
}

}  // namespace
