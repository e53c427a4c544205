/*
 * Serves a picture over a real loopback connection, intact or spoilt in one of several ways, and
 * checks that an image by URI ends its refresh and holds a texture only when the whole picture
 * came. PlayRound makes a PNG, shapes the server's reply, writes the certificate and only then
 * builds the world that asks for it. Frames are drawn until the refresh is over, and a picture
 * that should show is then looked for on the captured screen.
 */
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "Endurance/Dice.h"
#include "Engine/Rendering/PictureHeader.h"
#include "Engine/Rendering/Stage.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Ui/RawImage.h"
#include "OrvikUtils/Imagine/UriImage/UriImage.h"
#include "Platform/Graphics/PictureFiles.h"
#include "Platform/ModuleHttp.h"
#include "Support/LoopbackServer.h"
#include "Support/Rounds.h"
#include "Support/ScopedVariable.h"
#include "Support/WorldTest.h"

using namespace Engine;
using Orvik::Imagine::UriImage::UriImage;
using Orvik::Imagine::UriImage::UriImageProvider;

namespace {

// How a server of pictures can let an image by URI down.
enum class PictureShape {
    Whole,
    // As large as a texture may be.
    Largest,
    // A header that claims more than a texture may hold.
    Boasts,
    Torn,
    NoPicture,
    Endless,
    // Late and in pieces but whole, so it must be shown like the first two.
    Slow,
    Cut,
    Fails,
};
// Counts on Fails being the last shape: one added after it would never be played.
constexpr int PictureShapeCount = static_cast<int>(PictureShape::Fails) + 1;

// The largest picture goes up in sixteen bands.
constexpr int BandsOfTheLargestPicture = 16;

std::string Png(int width, int height, std::array<std::uint8_t, 4> color) {
    Pixels pixels(width, height);
    // Repeats the four channels over the pixels: byte 6 is the third channel of the second pixel,
    // color[2].
    for (std::size_t byte = 0; byte < pixels.bytes.size(); ++byte) pixels.bytes[byte] = color[byte % 4];
    // The process id keeps test processes that run side by side from writing over each other's
    // file.
    const std::string path = testing::TempDir() + "picture-" + std::to_string(getpid()) + ".png";
    Platform::SavePng(pixels, path);
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    std::remove(path.c_str());
    return bytes.str();
}

class HostilePictureServerTest : public WorldTest {
public:
    void PlayRound(unsigned seed, PictureShape shape) {
        Dice dice(seed);
        // Only red is left to chance. Full blue tells the picture from the black background in
        // ShowsColor.
        const std::array<std::uint8_t, 4> color{static_cast<std::uint8_t>(dice.Between(0, 255)), 0, 255, 255};
        // This is the width, and the height is at most as much, so the picture is never taller
        // than wide.
        const int side = shape == PictureShape::Largest ? PictureHeader::MaxSide : dice.Between(1, 600);
        const std::string picture = Png(side, dice.Between(1, side), color);
        LoopbackServer::Reply reply{.body = picture};
        // A PNG keeps its width in bytes 16 to 19, highest first. At these sizes byte 17 is zero,
        // so writing 3 turns a width of 200 into 3 * 65536 + 200 = 196808.
        if (shape == PictureShape::Boasts) {
            // The width of the PNG header gains 65536.
            reply.body[17] = static_cast<char>(dice.Between(1, 127));
        } else if (shape == PictureShape::Torn) {
            // At least the last byte goes, and perhaps all of them: 900 bytes become 0 to 899.
            reply.body.resize(static_cast<std::size_t>(dice.Between(0, static_cast<int>(picture.size()) - 1)));
        } else if (shape == PictureShape::NoPicture) {
            reply.body = "<html>" + std::string(static_cast<std::size_t>(dice.Between(0, 100'000)), ' ');
        } else if (shape == PictureShape::Endless) {
            reply.endless = true;
        } else if (shape == PictureShape::Slow) {
            reply.delay = std::chrono::milliseconds(dice.Between(10, 500));
            reply.pieceBytes = static_cast<std::size_t>(dice.Between(1000, 100'000));
        } else if (shape == PictureShape::Cut) {
            reply.announced = picture.size() + static_cast<std::size_t>(dice.Between(1, 100'000));
        } else if (shape == PictureShape::Fails) {
            // The body is still the whole picture, so the status alone has to keep it from being
            // shown.
            reply.status = dice.AnyOf(std::array{403, 404, 500});
        }
        const LoopbackServer server(
            [reply](const std::string&) { return reply; },
            dice.OneIn(2) ? LoopbackServer::Security::None : LoopbackServer::Security::SelfSigned);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the world makes its first request.
        std::ofstream(certificates) << server.Certificate();
        BeginWorld(seed, server.Url("/picture.png"));

        // Each look that finds the refresh unfinished draws one frame, which moves the world on.
        WaitUntil(Patience, "the image to end its refresh", [this] {
            if (!Get<UriImage>("Picture").IsRefreshing()) return true;
            Draw();
            return false;
        });
        const bool shows =
            shape == PictureShape::Whole || shape == PictureShape::Largest || shape == PictureShape::Slow;
        const auto texture = Get<RawImage>("Picture").texture;
        ASSERT_EQ(texture != nullptr, shows);
        // Takes out however many such errors were logged; their number is not checked.
        while (log.TakeError("UriImageProvider")) {
        }
        if (!texture) return;
        EXPECT_EQ(texture->Width(), side);
        // Once whole, it is drawn.
        for (int frame = 0; frame <= BandsOfTheLargestPicture && !ShowsColor(color); ++frame) Draw();
        EXPECT_TRUE(ShowsColor(color));
    }

private:
    void BeginWorld(unsigned seed, const std::string& uri) {
        Services real;
        real.Bind<Http>(std::make_shared<Platform::ModuleHttp>());
        real.Bind<Clock>(ports.clock);
        real.Bind<Graphics>(ports.graphics);
        // Replaces the world of the round before. The HTTP client is a real one, while clock and
        // graphics are the fixture's own.
        world.emplace(types, ContentFiles(files), std::move(real), seed);
        world->screenSize = {90, 160};
        // Doubled braces come out of fmt as single ones; only the pair in quotes takes the
        // address. The stretched anchor lays the picture over the middle of the screen, where
        // ShowsColor looks.
        LoadYaml(fmt::format(R"(
- {{name: Camera, Camera: {{backgroundColor: black}}}}
- name: Canvas
  Canvas: {{}}
  children:
    - {{name: Picture, RectTransform: {{anchor: stretch}}, RawImage: {{}}, UriImage: {{provider: {{}}, _uri: '{}'}}}}
)",
                             uri));
    }

    void Draw() {
        // The server answers in real time, which a frame of FrameSeconds does not wait for by
        // itself.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        world->RunFrame(FrameSeconds, true);
    }

    static bool ShowsColor(const std::array<std::uint8_t, 4>& color) {
        const Pixels screen = Stage::CaptureScreen();
        const std::uint8_t* middle = screen.At(screen.width / 2, screen.height / 2);
        // Red may be off by 2, so 120 passes from 118 to 122. Green is not compared.
        return std::abs(middle[0] - color[0]) <= 2 && middle[2] >= 250;
    }

    const ContentFiles files{world->Files()};
    const std::string certificates = testing::TempDir() + "pictures-" + std::to_string(getpid()) + ".pem";
    // Must stay below certificates, since members are initialized in the order of their
    // declaration and this one reads the path.
    const ScopedVariable trusted{"SSL_CERT_FILE", certificates};
};

TEST_F(HostilePictureServerTest, NeitherHangsNorShowsWhatIsNoWholePicture) {
    // Every shape once in the short form, over http or https by chance; the long form goes round them four times.
    const int played = Rounds{.shortForm = PictureShapeCount, .longForm = 4 * PictureShapeCount}.Play(
        [this](unsigned seed) { PlayRound(seed, static_cast<PictureShape>((seed - 1) % PictureShapeCount)); });
    EXPECT_GT(played, 0);
}

}  // namespace
