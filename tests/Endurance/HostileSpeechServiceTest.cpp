#include <algorithm>
#include <array>
#include <fstream>

#include "Endurance/Dice.h"
#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Label.h"
#include "Platform/ModuleHttp.h"
#include "Scripts/Utils/Accessibility/Accessibility.h"
#include "Support/AskedFor.h"
#include "Support/Gestures.h"
#include "Support/LoopbackServer.h"
#include "Support/ReadAloudPage.h"
#include "Support/Rounds.h"
#include "Support/ScopedVariable.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

// How a speech service can let the reader down. Each comes over http and over https.
enum class Conduct {
    Speaks,
    Slow,
    Trickles,
    // Announces more than it sends, and hangs up.
    Cut,
    Boasts,
    Endless,
    Huge,
    Redirects,
    Fails,
    AnswersNoSound,
    // Nothing listens any more.
    Crashed,
    DiesMidAnswer,
    // Speaks the other protocol, or shows a certificate that nobody signed.
    Stranger,
    // The reader hides the button while it waits.
    LeftWaiting,
    // Says so, and perhaps when to come back, and would speak if a chunk were asked for again.
    Busy,
    // Until the download's time is up; in the long form only.
    Silent,
};
constexpr int ConductCount = static_cast<int>(Conduct::Silent) + 1;

// The longest answer the button takes is a megabyte; what a client holds back, and the sockets between, is less than
// this beyond it.
constexpr std::size_t MostBytesSent = std::size_t{32} << 20;
// The silent shape waits for the download's own limit of 10 s.
constexpr int FramesBetweenProbes = 20;
constexpr std::string_view Probe = "probe";

std::string Words(Dice& dice, int count) {
    std::string text;
    for (int word = 0; word < count; ++word)
        text += dice.AnyOf(std::array{"lupo ", "bosco ", "nonna ", "cesto ", "è "});
    return text;
}

std::string Speech(Dice& dice) {
    return "ID3" + std::string(static_cast<std::size_t>(dice.Between(1, 50'000)), 's');
}

LoopbackServer::Reply Misbehaviour(Conduct shape, Dice& dice) {
    switch (shape) {
        case Conduct::Busy: {
            LoopbackServer::Reply busy{.status = dice.OneIn(4) ? 429 : 503, .body = dice.OneIn(2) ? "" : Speech(dice)};
            if (!dice.OneIn(4)) busy.headers = {{"Retry-After", std::to_string(dice.Between(0, 2))}};
            return busy;
        }
        case Conduct::Speaks: return {.body = Speech(dice)};
        case Conduct::Slow: return {.body = Speech(dice), .delay = std::chrono::milliseconds(dice.Between(50, 600))};
        case Conduct::Trickles: {
            const auto pause = std::chrono::milliseconds(dice.Between(1, 10));
            std::string body = Speech(dice).substr(0, 4000);
            // About half a second in all.
            const std::size_t piece = std::max<std::size_t>(1, body.size() * pause.count() / 500);
            return {.body = std::move(body), .pieceBytes = piece, .pause = pause};
        }
        case Conduct::Cut: {
            std::string body = Speech(dice);
            const std::size_t announced = body.size() + static_cast<std::size_t>(dice.Between(1, 1'000'000));
            return {.body = std::move(body), .announced = announced};
        }
        case Conduct::Boasts: return {.body = "ID3", .announced = std::size_t{1} << dice.Between(21, 62)};
        case Conduct::Endless: return {.body = dice.OneIn(2) ? Speech(dice) : "", .endless = true};
        case Conduct::Huge:
            return {.body = "ID3" +
                            std::string((std::size_t{1} << 20) + static_cast<std::size_t>(dice.Between(0, 2'000'000)),
                                        'h')};
        case Conduct::Redirects:
            return {.status = dice.AnyOf(std::array{301, 302, 307}),
                    .location = dice.OneIn(2) ? "/translate_tts?again" : "ftp://127.0.0.1/speech.mp3"};
        case Conduct::Fails: return {.status = dice.AnyOf(std::array{400, 404, 429, 500, 503}), .body = Speech(dice)};
        case Conduct::AnswersNoSound: return {.body = dice.OneIn(2) ? "<html><body>busy</body></html>" : ""};
        case Conduct::DiesMidAnswer:
        case Conduct::LeftWaiting:
        case Conduct::Silent: return {.silent = true};
        case Conduct::Crashed:
        case Conduct::Stranger: return {};
    }
    return {};
}

class HostileSpeechServiceTest : public WorldTest {
public:
    void PlayRound(unsigned seed, Conduct shape, bool secure) {
        log.messages.clear();
        Dice dice(seed);
        const LoopbackServer::Reply misbehaviour = Misbehaviour(shape, dice);
        const LoopbackServer::Reply speech{.body = Speech(dice)};
        auto asked = std::make_shared<AskedFor>();
        const auto serve = [misbehaviour, speech, asked, shape](const std::string& target) {
            // Not where a redirect leads, which is asked for as often as it is followed.
            const bool isChunk = target.starts_with("/translate_tts?ie=");
            const bool isAskedAgain = isChunk && asked->Note(target) > 0;
            return shape == Conduct::Busy && isAskedAgain ? speech : misbehaviour;
        };
        const auto security = secure ? LoopbackServer::Security::SelfSigned : LoopbackServer::Security::None;
        auto server = std::make_unique<LoopbackServer>(serve, security);
        // The stranger is trusted by nobody, or spoken to in the protocol that it does not speak.
        std::unique_ptr<LoopbackServer> stranger;
        std::string address = server->Url("");
        if (shape == Conduct::Stranger) {
            stranger = std::make_unique<LoopbackServer>(serve, LoopbackServer::Security::SelfSigned);
            address = stranger->Url("");
            if (!secure) address.replace(0, 5, "http");
        }
        std::ofstream(certificates) << server->Certificate();
        BeginWorld(seed, address);

        if (shape == Conduct::Crashed) server.reset();
        Get<Label>("Line").text = Words(dice, dice.Between(1, 60));
        Tap(Object("ReadAloud"));
        Get<Label>("Line").text = std::string(Probe);

        bool disturbed = false;
        int frame = 0;
        // A probe that is read shows that the button took taps again.
        WaitUntil(Patience, "the button to take taps again", [&] {
            if (Probes() > 0) return true;
            Step();
            const bool isAsked = server && server->Requests() > 0;
            if (!disturbed && isAsked && shape == Conduct::DiesMidAnswer) {
                server.reset();
                disturbed = true;
            } else if (!disturbed && isAsked && shape == Conduct::LeftWaiting) {
                Object("Page").SetActive(false);
                Step(dice.Between(1, 30));
                Object("Page").SetActive(true);
                disturbed = true;
            }
            if (frame++ % FramesBetweenProbes == 0) Tap(Object("ReadAloud"));
            return false;
        });
        if (server) {
            EXPECT_LT(server->SentBytes(), MostBytesSent);
        }
        // A long line is read in chunks, each of which is asked for on its own, and none again.
        EXPECT_LE(asked->Most(), 1) << "a chunk was asked for again";
        const bool fails = shape != Conduct::Speaks && shape != Conduct::Slow && shape != Conduct::Trickles &&
                           shape != Conduct::LeftWaiting;
        if (fails) {
            EXPECT_TRUE(log.TakeError("Errore nel download dell'audio: "));
        }
        while (log.TakeError("Errore nel download dell'audio: ")) {
        }
        world.reset();
    }

protected:
    const std::string certificates = testing::TempDir() + "speech-service-" + std::to_string(getpid()) + ".pem";

private:
    void BeginWorld(unsigned seed, const std::string& address) {
        Services real;
        real.Bind<Http>(std::make_shared<Platform::ModuleHttp>());
        real.Bind<AudioOutput>(ports.audio);
        real.Bind<SettingsFile>(ports.settingsFile);
        real.Bind<Device>(ports.device);
        real.Bind<Clock>(ports.clock);
        real.Bind<Graphics>(ports.graphics);
        ports.settingsFile->text.clear();
        world.emplace(types, ContentFiles(files), std::move(real), seed);
        Settings().SetInt(Accessibility::TextToSpeechKey, 1);
        Settings().SetString(Accessibility::SpeechServiceKey, address);
        ShowReadAloudPage(*this);
    }

    int Probes() const { return log.Count(fmt::format("&q={}&", Probe)); }

    const ContentFiles files{world->Files()};
    const ScopedVariable trusted{"SSL_CERT_FILE", certificates};
};

TEST_F(HostileSpeechServiceTest, NeitherStallsNorHoardsNorLeavesTheButtonBusy) {
    // Every shape once in the short form, over http and https by turns; the long form goes round them all four times
    // with other chances, the silent one included.
    const int played = Rounds{.shortForm = ConductCount - 1, .longForm = 4 * ConductCount}.Play([this](unsigned seed) {
        PlayRound(seed, static_cast<Conduct>((seed - 1) % ConductCount), (seed - 1) % 2 == 1);
    });
    EXPECT_GT(played, 0);
    std::remove(certificates.c_str());
}

}  // namespace
