#include "OrvikUtils/Imagine/UriImage/UriImage.h"

#include <thread>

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
            image.onRefreshEndSuccess->AddListener(this, [this, name] { heard += name + "+"; });
            image.onRefreshEndError->AddListener(this, [this, name] { heard += name + "-"; });
            image.onRefreshEnd->AddListener(this, [this] { heard += " "; });
        }
    }

    void Ask(std::string_view names, const std::string& uri = Address) {
        for (const char name : names) Get<UriImage>(std::string(1, name)).SetUri(uri);
    }
    std::string Deliver(const HttpAnswer& answer) {
        ports.http->AnswerAll(answer);
        Step(2);
        ports.http->server = nullptr;
        return std::exchange(heard, {});
    }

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
    Ask("C", "");
    EXPECT_EQ(heard, "B+ ");
}

TEST_F(UriImages, ACallerMayRunTheDownloadItselfAndServeThoseWhoWaitEarly) {
    const auto note = [this](const UriImageProvider::SharedTexture& texture) { heard += texture ? "got " : "none "; };
    Routine download = provider->GetRoutine(Address, note, false);
    provider->InvokeCallbacks(Address, nullptr, true);
    EXPECT_EQ(log.Count("UriImageProvider no callbacks for " + Address), 1);

    Get<UriImage>("A").StartRoutine(std::move(download));
    provider->InvokeCallbacks(Address, nullptr, false);
    EXPECT_EQ(Deliver(picture), "none got ");
}

TEST_F(UriImages, AFailureReachesAllAndLeavesThePictureAsItWas) {
    Ask("A", "http://pictures.test/other.png");
    Deliver(picture);
    const auto shown = Get<RawImage>("A").texture;

    Ask("AB");
    EXPECT_EQ(Deliver({.status = 404, .body = picture.body}), "A- B- ");
    EXPECT_EQ(log.Count("UriImageProvider " + Address + " download error: HTTP status 404"), 1);
    EXPECT_EQ(log.Count("B UriImage error on OnTextureReceived"), 1);

    std::string huge = picture.body;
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
    Object("A").SetActive(false);
    Step();
    EXPECT_EQ(std::exchange(heard, {}), "A- B- ");
    EXPECT_EQ(ports.http->OpenCount(), 0);

    // A request in the very frame of the stop begins a new download instead of joining the dead one.
    Ask("B");
    Object("B").SetActive(false);
    Object("A").SetActive(true);
    EXPECT_EQ(Deliver(picture), "B- A+ ");
}

TEST_F(UriImages, APictureComesFromARealServer) {
    const LoopbackServer server([this](const std::string&) { return LoopbackServer::Reply{.body = picture.body}; });
    Services real;
    real.Bind<Http>(std::make_shared<Platform::ModuleHttp>());
    real.Bind<Clock>(ports.clock);
    real.Bind<Graphics>(ports.graphics);
    const auto expected = Texture::Decode(picture.body);
    world.reset();
    world.emplace(types, ContentFiles({}), std::move(real), 1);

    LoadYaml(
        fmt::format("- {{name: A, RawImage: {{}}, UriImage: {{provider: {{}}, _uri: '{}'}}}}", server.Url("/a.png")));
    for (; Get<UriImage>("A").IsRefreshing(); Step()) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(Get<RawImage>("A").texture);
    EXPECT_TRUE(Get<RawImage>("A").texture->HeldPixels().bytes == expected->HeldPixels().bytes);
}

}  // namespace
