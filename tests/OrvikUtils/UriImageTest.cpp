/*
 * Tests images that fetch a picture by URI through a shared provider. Images that ask for the same
 * URI join one download, which the first of them runs; the provider then serves those waiting in
 * order and may keep the texture for its hours. Most tests answer requests by hand through
 * Deliver, while the last one uses a local server and the real HTTP client. Outcomes are collected
 * in one string of events, such as "A- B- ".
 */
#include "OrvikUtils/Imagine/UriImage/UriImage.h"

#include "Engine/Ports/Graphics.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Ui/RawImage.h"
#include "Platform/ModuleHttp.h"
#include "Support/LoopbackServer.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// Declared here, so that they hide the namespace of the same name wherever it is in sight.
using Orvik::Imagine::UriImage::UriImage;
using Orvik::Imagine::UriImage::UriImageProvider;

const std::string Address = "http://pictures.test/back.png";

class UriImages : public WorldTest {
protected:
    void SetUp() override {
        AddFile(UriImageProvider::Files.PathOf("Web"), "keepHours: 2");
        provider = Assets().Load<UriImageProvider>("Web");
        LoadYaml(R"(
- {name: A, RawImage: {}, UriImage: {provider: Web}}
- {name: B, RawImage: {}, UriImage: {provider: Web}}
- {name: C, RawImage: {}, UriImage: {provider: Web}}
)");
        for (const std::string name : {"A", "B", "C"}) {
            UriImage& image = Get<UriImage>(name);
            // The name gets a plus or a minus, and the common end event adds the space, so "A+ "
            // also shows that the outcome is reported before the end, and once.
            image.onRefreshEndSuccess->AddListener(this, [this, name] { heard += name + "+"; });
            image.onRefreshEndError->AddListener(this, [this, name] { heard += name + "-"; });
            image.onRefreshEnd->AddListener(this, [this] { heard += " "; });
        }
    }

    void Ask(std::string_view names, const std::string& uri = Address) {
        for (const char name : names) Get<UriImage>(std::string(1, name)).SetUri(uri);
    }
    // Pictures are decoded on another thread, which may take a few frames.
    std::string Deliver(const HttpAnswer& answer) {
        ports.http->AnswerAll(answer);
        Step(2);
        ports.http->server = nullptr;
        WaitUntil(Patience, "the pictures to be decoded", [this] {
            if (!IsAnyRefreshing()) return true;
            Step();
            return false;
        });
        return std::exchange(heard, {});
    }
    static bool IsAnyRefreshing() {
        for (const std::string name : {"A", "B", "C"}) {
            // Objects are looked up anew on each call because a test may destroy one that is still
            // waiting.
            const auto found = SceneObject::Find(name);
            if (found && found->Get<UriImage>()->IsRefreshing()) return true;
        }
        return false;
    }

    // The base class, and with it the world, is built before this member, so its initialiser can
    // read from the world's files. The bytes are held here and outlive the world that the last
    // test replaces.
    const HttpAnswer picture{.status = 200, .body = world->Files().Read("art/ui/icon_chat.png")};
    std::shared_ptr<UriImageProvider> provider;
    std::string heard;
};

TEST_F(UriImages, OneDownloadServesAllInOrderAndIsKeptForItsHours) {
    Ask("BAC");
    EXPECT_TRUE(Get<UriImage>("A").IsRefreshing());
    EXPECT_EQ(Deliver(picture), "B+ A+ C+ ");
    EXPECT_THAT(ports.http->requested, ElementsAre(Address));
    EXPECT_FALSE(Get<UriImage>("A").IsRefreshing());
    EXPECT_TRUE(Get<RawImage>("A").texture);
    EXPECT_EQ(Get<RawImage>("A").texture, Get<RawImage>("C").texture);

    // A clock set back by 5 hours does not spoil the kept picture, and exactly 2 hours still count
    // as fresh. One millisecond more makes A download again.
    for (const auto age : {-5h, 2h}) {
        ports.clock->skipped = age;
        Ask("A");
        EXPECT_EQ(std::exchange(heard, {}), "A+ ");
    }
    ports.clock->skipped += 1ms;
    Ask("A");
    EXPECT_EQ(ports.http->OpenCount(), 1);
    EXPECT_EQ(Deliver(picture), "A+ ");
    Ask("B");
    // An empty URI starts no download and reports nothing, so B alone is heard.
    Ask("C", "");
    EXPECT_EQ(heard, "B+ ");
}

TEST_F(UriImages, ACallerMayRunTheDownloadItselfAndServeThoseWhoWaitEarly) {
    const auto note = [this](const UriImageProvider::SharedTexture& texture) { heard += texture ? "got " : "none "; };
    Routine download = provider->GetRoutine(Address, note, false);
    // Creating the routine does not register its callback yet, so this call finds nobody and logs
    // that. After the start a second call serves note with no texture, and the download still
    // serves it again when the picture comes.
    provider->InvokeCallbacks(Address, nullptr, true);
    EXPECT_EQ(log.Count("UriImageProvider no callbacks for " + Address), 1);

    Get<UriImage>("A").StartRoutine(std::move(download));
    provider->InvokeCallbacks(Address, nullptr, false);
    EXPECT_EQ(heard, "none ");
    ports.http->AnswerAll(picture);
    WaitUntil(Patience, "the download to serve its caller", [&] {
        if (heard != "none ") return true;
        Step();
        return false;
    });
    EXPECT_EQ(heard, "none got ");
}

TEST_F(UriImages, AFailureReachesAllAndLeavesThePictureAsItWas) {
    Ask("A", "http://pictures.test/other.png");
    Deliver(picture);
    const auto shown = Get<RawImage>("A").texture;

    Ask("AB");
    // The body is a valid picture, so the status alone makes this a failure. The provider logs it
    // once although two images wait, and B adds an error of its own.
    EXPECT_EQ(Deliver({.status = 404, .body = picture.body}), "A- B- ");
    EXPECT_EQ(log.Count("UriImageProvider " + Address + " download error: HTTP status 404"), 1);
    EXPECT_EQ(log.Count("B UriImage error on OnTextureReceived"), 1);

    std::string huge = picture.body;
    // A PNG stores its width in bytes 16 to 19, highest first, so byte 17 counts in steps of
    // 65536.
    huge[17] = 1;  // adds 65536 to its width
    for (const std::string& body : {std::string("<html>"), picture.body.substr(0, 200), huge}) {
        Ask("A");
        EXPECT_EQ(Deliver({.status = 200, .body = body}), "A- ");
        EXPECT_TRUE(log.TakeError("no image"));
    }
    EXPECT_EQ(Get<RawImage>("A").texture, shown);

    Get<UriImage>("C").provider = nullptr;
    Ask("C");
    EXPECT_EQ(heard, "C- ");
    EXPECT_EQ(log.Count("C UriImage.provider is null"), 1);
}

TEST_F(UriImages, TheFirstCallerDecidesOnCachingAndCannotSpoilItForTheOthers) {
    // The first request asks for no caching and the next one cannot change that, so the picture
    // has to be fetched again at the end. The exception from its callback must not keep A and B
    // from being served.
    provider->Get(
        Get<UriImage>("C"), Address, [](const auto&) { throw std::runtime_error("clumsy"); }, false);
    provider->Get(Get<UriImage>("C"), Address, nullptr, true);
    Ask("AB");
    Object("B").DestroyNow();
    EXPECT_EQ(Deliver(picture), "A+ B+ ");
    EXPECT_TRUE(log.TakeError("clumsy"));
    Ask("A");
    EXPECT_EQ(ports.http->OpenCount(), 1);
}

TEST_F(UriImages, WhenTheWorkerStopsTheOthersFailAndTheUriCanBeAskedForAgain) {
    Ask("AB");
    // A asked first and so runs the download; switching it off ends the request for B as well.
    Object("A").SetActive(false);
    Step();
    EXPECT_EQ(std::exchange(heard, {}), "A- B- ");
    EXPECT_EQ(ports.http->OpenCount(), 0);

    // A request in the very frame of the stop begins a new download instead of joining the dead one.
    Ask("B");
    // B runs this new download, so it fails when B stops. The test does not ask for A: being
    // switched on makes it ask by itself.
    Object("B").SetActive(false);
    Object("A").SetActive(true);
    EXPECT_EQ(Deliver(picture), "B- A+ ");
}

// Decodes as the real one does, and counts the pictures that it decodes on the caller's thread.
class WatchedGraphics final : public Graphics {
public:
    explicit WatchedGraphics(std::shared_ptr<Graphics> real) : real(std::move(real)) {}

    std::optional<Pixels> Decode(std::string_view bytes, PixelFormat format) override {
        ++decodedOnTheFrame;
        return real->Decode(bytes, format);
    }
    Decoding DecodeOffFrame(std::string bytes, PixelFormat format) override {
        return real->DecodeOffFrame(std::move(bytes), format);
    }
    void Draw(const Picture& picture) override { real->Draw(picture); }
    Pixels Capture(const Picture& picture) override { return real->Capture(picture); }
    Pixels Resample(const Texture& texture, int width, int height) override {
        return real->Resample(texture, width, height);
    }

    int decodedOnTheFrame = 0;

private:
    std::shared_ptr<Graphics> real;
};

TEST_F(UriImages, APictureComesFromARealServerAndIsDecodedOffTheFrame) {
    const LoopbackServer server([this](const std::string&) { return LoopbackServer::Reply{.body = picture.body}; });
    const auto graphics = std::make_shared<WatchedGraphics>(ports.graphics);
    Services real;
    real.Bind<Http>(std::make_shared<Platform::ModuleHttp>());
    real.Bind<Clock>(ports.clock);
    real.Bind<Graphics>(graphics);
    // This decoding happens before the watched graphics serve a world, so it stays out of their
    // count.
    const auto expected = Texture::Decode(picture.body);
    world.reset();
    world.emplace(types, ContentFiles({}), std::move(real), 1);

    // In the format string each doubled brace stands for one. The URI is part of the YAML, so the
    // image starts loading without a call to SetUri.
    LoadYaml(
        fmt::format("- {{name: A, RawImage: {{}}, UriImage: {{provider: {{}}, _uri: '{}'}}}}", server.Url("/a.png")));
    WaitUntil(Patience, "the picture from " + server.Url("/a.png"), [this] {
        if (!Get<UriImage>("A").IsRefreshing()) return true;
        Step();
        return false;
    });
    ASSERT_TRUE(Get<RawImage>("A").texture);
    EXPECT_TRUE(Get<RawImage>("A").texture->HeldPixels().bytes == expected->HeldPixels().bytes);
    EXPECT_EQ(graphics->decodedOnTheFrame, 0);
}

}  // namespace
