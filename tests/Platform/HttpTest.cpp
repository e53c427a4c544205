/*
 * Tests the HTTP port against a server on the loopback address and, for the loading of its module,
 * against a fake. A transfer gets its answer through Poll, so the tests poll until the answer is
 * there, within Patience. RealHttp checks redirects, limits and refusals over real sockets,
 * ModuleHttpTest checks what happens to requests made before the module is loaded or when it
 * cannot be, and CurlHttpTest checks that slow certificates hold up no poll.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <thread>

#include "Platform/ModuleHttp.h"
#include "Support/FakeHttp.h"
#include "Support/LoopbackServer.h"
#include "Support/Paths.h"
#include "Support/ScopedVariable.h"
#include "Support/Waiting.h"

using namespace Engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

// 300,004 bytes with a zero byte near the end, so a body handled as a C string would lose its last
// four.
const std::string LongBody = std::string(300'000, 'x') + '\0' + "end";

// The path alone decides the answer. "/circle" leads to itself, "/boasting" announces 2^40 bytes
// and "/cut" 1000, and both of these send only three.
LoopbackServer::Reply Serve(const std::string& path) {
    if (path == "/long") return {.body = LongBody};
    if (path == "/moved") return {.status = 302, .location = "/long"};
    if (path == "/circle") return {.status = 302, .location = "/circle"};
    if (path == "/to-ftp") return {.status = 302, .location = "ftp://127.0.0.1/"};
    if (path == "/to-file") return {.status = 302, .location = "file://" + SourcePath("CMakeLists.txt")};
    if (path == "/silent") return {.silent = true};
    if (path == "/boasting") return {.body = "ID3", .announced = std::size_t{1} << 40};
    if (path == "/cut") return {.body = "ID3", .announced = 1000};
    if (path == "/endless") return {.endless = true};
    return {.status = 404};
}

class RealHttp : public testing::Test {
protected:
    // Blocks until the transfer has an answer, whether that is a status or an error, and hands out
    // a copy that outlives the transfer.
    HttpAnswer Fetch(const std::string& url, const HttpLimits& limits = {}) {
        const auto transfer = http.Get(url, limits);
        WaitUntil(Patience, "an answer from " + url, [&] {
            http.Poll();
            return bool(transfer->answer);
        });
        return *transfer->answer;
    }

    // Members are destroyed in reverse order, so the client goes before the server that it talks
    // to.
    LoopbackServer server{Serve};
    Platform::ModuleHttp http;
};

TEST_F(RealHttp, FollowsARedirectAndReportsTheStatus) {
    // The limit equals the size of the body, which is still allowed. One byte less is refused in
    // the test below.
    const HttpAnswer answer = Fetch(server.Url("/moved"), {.bytes = LongBody.size()});
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.body == LongBody);
    EXPECT_EQ(Fetch(server.Url("/nothing")).status, 404);
}

TEST_F(RealHttp, RefusesWhatIsUnsafeOrBeyondItsLimits) {
    const LoopbackServer stranger(Serve, LoopbackServer::Security::SelfSigned);
    // The error only has to contain the given text. The address with a zero byte inside would read
    // as plain "/long" if it were cut there, so it has to be refused as a URL and not fetched.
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
        {server.Url("/boasting"), {}, "larger than"},
        {server.Url("/endless"), {}, "larger than"},
        {server.Url("/cut"), {}, "closed"},
    };
    for (const auto& [url, limits, error] : cases) {
        const HttpAnswer answer = Fetch(url, limits);
        EXPECT_THAT(answer.error, HasSubstr(error)) << url;
        // A refused answer hands out no part of its body, not even the bytes that came before the
        // fault, as with "/cut".
        EXPECT_EQ(answer.body, "") << url;
    }
    // Neither the boast nor the endless answer was taken much beyond the limit.
    EXPECT_LT(server.SentBytes(), 3 * LongBody.size() + 4 * HttpLimits{}.bytes);
}

TEST_F(RealHttp, ASilentServerHoldsUpNoOtherTransferAndCanBeLeft) {
    // With 600 seconds allowed, this transfer cannot run out of time during the test, so only the
    // reset below ends it.
    auto waiting = http.Get(server.Url("/silent"), {.seconds = 600});
    EXPECT_EQ(Fetch(server.Url("/long")).status, 200);
    EXPECT_FALSE(waiting->answer);
    waiting.reset();
    // Leaving an open transfer must not disturb the client, which still has to serve the next one.
    EXPECT_EQ(Fetch(server.Url("/long")).status, 200);
}

// It works on a thread of its own, while the game's threads may write to a socket that is closed at the other end.
TEST_F(RealHttp, LeavesAloneWhatTheProcessDoesWithASignal) {
    struct sigaction mine {};
    struct sigaction before {};
    // A handler of the test's own has an address that nobody else would install, so any other
    // value seen means a change.
    mine.sa_handler = [](int) {};
    ASSERT_EQ(sigaction(SIGPIPE, &mine, &before), 0);
    std::atomic<int> changes = 0;
    // Stopped and joined also when a transfer fails the test.
    std::jthread watcher([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            struct sigaction now {};
            // With a null pointer for the new action, sigaction only reports the current one.
            sigaction(SIGPIPE, nullptr, &now);
            if (now.sa_handler != mine.sa_handler) ++changes;
        }
    });
    // Several transfers in a row, so that a handler swapped for a moment is likely to be caught by
    // the watcher.
    for (int transfer = 0; transfer < 20; ++transfer) Fetch(server.Url("/long"));
    // The watcher has to be finished before the old handler is put back, or it would count that as
    // a change.
    watcher.request_stop();
    watcher.join();
    sigaction(SIGPIPE, &before, nullptr);
    EXPECT_EQ(changes, 0) << "times that SIGPIPE was seen handled otherwise";
}

}  // namespace

namespace {

// The module loads on a thread of its own, and the requests made meanwhile wait for it without holding up a poll.
TEST(ModuleHttpTest, IsLoadedOffTheFrameAndThenServesThoseWhoWaited) {
    // The opener reports its thread through one promise and is held back by the other. A promise
    // takes its value only once, so an opener that ran twice would throw the second time.
    std::promise<void> release;
    std::promise<std::thread::id> loadedOn;
    auto fake = std::make_unique<FakeHttp>();
    // Moving the pointer out later does not move the object, so this reference stays good for as
    // long as the client keeps the fake.
    FakeHttp& web = *fake;
    web.AnswerAll({.status = 200, .body = "late"});
    Platform::ModuleHttp http([&]() -> std::unique_ptr<Http> {
        loadedOn.set_value(std::this_thread::get_id());
        // Bounded, so that loading on the caller's thread fails the test instead of hanging it.
        release.get_future().wait_for(Patience);
        return std::move(fake);
    });
    // Asked for ahead of need, before any request.
    http.Prepare();
    auto loading = loadedOn.get_future();
    WaitUntil(Patience, "the module to begin loading",
              [&] { return loading.wait_for(0s) == std::future_status::ready; });
    EXPECT_NE(loading.get(), std::this_thread::get_id());
    // Asking again while the module is loading must not start a second load.
    http.Prepare();
    const auto first = http.Get("http://first.test/", {});
    auto cancelled = http.Get("http://cancelled.test/", {});
    const auto second = http.Get("http://second.test/", {});
    // The module is still held back here, so these polls have to return without waiting for it and
    // without an answer.
    for (int poll = 0; poll < 3; ++poll) http.Poll();
    EXPECT_FALSE(first->answer);

    release.set_value();
    // Dropped before any poll could pass it on, so the fake must not see this address.
    cancelled.reset();
    WaitUntil(Patience, "the answer to a request made while the module was loading", [&] {
        http.Poll();
        return bool(second->answer);
    });
    // Read without a wait of its own: the requests are passed on in the order they were made, so
    // the first is answered no later than the second.
    EXPECT_EQ(first->answer->body, "late");
    EXPECT_THAT(web.requested, testing::ElementsAre("http://first.test/", "http://second.test/"));
    const auto third = http.Get("http://third.test/", {});
    // Even with the module loaded, an answer comes with a poll and not from Get itself.
    EXPECT_FALSE(third->answer);
    EXPECT_EQ(web.OpenCount(), 1);
}

// Whatever the opener throws, or if it makes nothing.
TEST(ModuleHttpTest, AModuleThatCannotBeLoadedFailsEveryRequest) {
    // An exception's own text becomes the error. An empty text, or something thrown that is no
    // std::exception, gets a general one, and a null result has a message of its own.
    const struct {
        Platform::ModuleHttp::Opener open;
        std::string error;
    } cases[] = {
        {[]() -> std::unique_ptr<Http> { throw std::runtime_error("no such module"); }, "no such module"},
        {[]() -> std::unique_ptr<Http> { throw std::bad_alloc(); }, "std::bad_alloc"},
        {[]() -> std::unique_ptr<Http> { throw std::logic_error(""); }, "the module could not be loaded"},
        {[]() -> std::unique_ptr<Http> { throw 7; }, "the module could not be loaded"},
        {[] { return std::unique_ptr<Http>(); }, "the module made no port"},
    };
    for (const auto& [open, error] : cases) {
        Platform::ModuleHttp http(open);
        const auto waiting = http.Get("http://first.test/", {});
        WaitUntil(Patience, "the failure to load the module, " + error, [&] {
            http.Poll();
            return bool(waiting->answer);
        });
        EXPECT_EQ(waiting->answer->error, error);
        const auto later = http.Get("http://second.test/", {});
        // Once loading has failed, Get answers at once with the same error, without a poll. The
        // assertion stops the test before an empty answer is read.
        ASSERT_TRUE(later->answer) << error;
        EXPECT_EQ(later->answer->error, error);
    }
}

// The certificates come from a pipe that nobody writes to until the first polls are over: had they been read on the
// caller's thread, the first poll would wait for them.
TEST(CurlHttpTest, SetsTheCertificatesUpOffTheFrameAndTrustsThoseItIsGiven) {
    const LoopbackServer server(Serve, LoopbackServer::Security::SelfSigned);
    // The process id keeps test processes that run side by side from sharing a pipe.
    const std::string pipe = testing::TempDir() + "certificates-" + std::to_string(getpid());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Set before the client exists, so that it is in place whenever the certificates are looked
    // up.
    const ScopedVariable trusted("SSL_CERT_FILE", pipe);
    Platform::ModuleHttp http;
    std::atomic<bool> written = false;
    std::thread writer([&] {
        std::this_thread::sleep_for(2s);
        written = true;
        // Without blocking, so that a client that never reads cannot hang the test.
        int end = -1;
        for (int attempt = 0; attempt < 20'000 && end < 0; ++attempt) {
            // Opening a pipe for writing without blocking fails until somebody has it open for
            // reading, hence the many attempts, at least 20 seconds of them.
            end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (end < 0) std::this_thread::sleep_for(1ms);
        }
        if (end < 0) return;
        // Back to blocking, so that the write delivers the whole certificate even if the pipe
        // fills up.
        fcntl(end, F_SETFL, 0);
        const std::string pem = server.Certificate();
        EXPECT_EQ(write(end, pem.data(), pem.size()), static_cast<ssize_t>(pem.size()));
        // Closing is what gives the reader the end of the file. Until then it would go on waiting
        // for more.
        close(end);
    });

    const auto transfer = http.Get(server.Url("/long"), {});
    // A hundred polls take about a tenth of a second, far less than the writer's two. A poll stuck
    // on the pipe would return only after written has become true.
    for (int poll = 0; poll < 100 && !written; ++poll) {
        http.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(written) << "a poll waited for the certificates";
    // A thread that is still joinable when destroyed ends the process, so nothing above may leave
    // the test early.
    writer.join();
    WaitUntil(Patience, "an answer once the certificates were there", [&] {
        http.Poll();
        return bool(transfer->answer);
    });
    EXPECT_EQ(transfer->answer->error, "");
    // The server's certificate is self-signed, so the body can arrive only if the one from the
    // pipe was accepted.
    EXPECT_TRUE(transfer->answer->body == LongBody);
    std::remove(pipe.c_str());
}

}  // namespace
