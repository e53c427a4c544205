#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "Engine/Math/Numbers.h"
#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Label.h"
#include "Engine/Unicode/Unicode.h"
#include "Platform/Audio/MixerOutput.h"
#include "Platform/ModuleHttp.h"
#include "Scripts/Utils/Accessibility/TextToSpeechButtonController.h"
#include "Support/AskedFor.h"
#include "Support/Gestures.h"
#include "Support/LoopbackServer.h"
#include "Support/Paths.h"
#include "Support/ScopedVariable.h"
#include "Support/Waiting.h"
#include "Support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

std::string Repeated(const std::string& text, int times) {
    return times == 0 ? "" : text + Repeated(text, times - 1);
}

const std::string LongText = Repeated("C'era una volta una bambina che andò nel bosco, perché così era scritto. ", 6);
const HttpAnswer Speech{.status = 200, .body = "ID3 speech"};

class ReadAloudTest : public WorldTest {
public:
    ReadAloudTest() { Begin(); }

    void Begin() {
        Settings().SetInt("UseTextToSpeech", 1);
        Scenes().LoadKept("Application");
        ShowPage();
    }

    void ShowPage() {
        LoadYaml(R"(
- name: Page
  template: ui/Screen
  children:
    - {name: Name, LegacyText: {text: Lupo}}
    - {name: Line, template: ui/BodyText}
    - name: Aids
      template: ui/ReadingAids
      overrides: {ReadAloud: {TextToSpeechButtonController: {meshText: $Line, normalText: $Name, normalText2: $Name}}}
)");
        Step();
    }

    // A world begun anew, in which the real HTTP module takes the place of the fake one.
    void BeginOnTheRealWeb(std::shared_ptr<AudioOutput> output, const std::string& service) {
        Services real;
        real.Bind<Http>(std::make_shared<Platform::ModuleHttp>());
        real.Bind<AudioOutput>(std::move(output));
        real.Bind<SettingsFile>(ports.settingsFile);
        real.Bind<Device>(ports.device);
        real.Bind<Clock>(ports.clock);
        world.emplace(types, ContentFiles(files), std::move(real), 1);
        Settings().SetString("SpeechService", service);
        Begin();
    }

    static void Read(const std::string& text) {
        Get<Label>("Line").text = text;
        Tap(Object("ReadAloud"));
    }

    FakeHttp& http = *ports.http;
    const ContentFiles files{world->Files()};
};

TEST(SpeechChunksTest, AreCutAtBlanksAndMeasuredInUtf16Units) {
    const auto split = [](const std::string& text) { return TextToSpeechButtonController::SplitString(text, 10); };
    EXPECT_THAT(split("così però là\nsu e giù"), ElementsAre("così però", "là\nsu e", "giù"));
    EXPECT_THAT(split("\U0001F43A\U0001F43A\U0001F43A lupo"), ElementsAre("\U0001F43A\U0001F43A\U0001F43A", "lupo"));
    EXPECT_THAT(split("Cappuccetto Rosso"), ElementsAre("", "Cappuccetto", "Rosso"));
    EXPECT_THAT(split(std::string(12, ' ')), ElementsAre("", ""));
}

TEST_F(ReadAloudTest, NothingInTheTextCanChangeTheQuery) {
    http.AnswerAll(Speech);
    Read("a&tl=x #+?/% è-._~\n");
    Wait(1.2f);
    Settings().SetString("SpeechService", "https://speech.example/");
    First<TextToSpeechButtonController>()->meshText = nullptr;
    Read("");
    EXPECT_THAT(http.requested,
                ElementsAre("http://127.0.0.1:8731/translate_tts?ie=UTF-8&client=tw-ob"
                            "&q=a%26tl%3Dx%20%23%2B%3F%2F%25%20%C3%A8-._~%0A&tl=En-gb",
                            "https://speech.example/translate_tts?ie=UTF-8&client=tw-ob&q=Lupo%3A%20Lupo&tl=En-gb"));
}

TEST_F(ReadAloudTest, TheWebIsMadeReadyWhenAButtonIsShownAndNotAtTheFirstTap) {
    const int prepared = http.prepared;
    EXPECT_GT(prepared, 0);
    EXPECT_THAT(http.requested, IsEmpty());
    Settings().SetInt("UseTextToSpeech", 0);
    ShowPage();
    EXPECT_EQ(http.prepared, prepared);
}

TEST_F(ReadAloudTest, TheServicesUserNameAndPasswordAreNeverLogged) {
    Settings().SetString("SpeechService", "https://reader:s3cret@speech.example");
    http.AnswerAll({.error = "cannot reach https://reader:s3cret@speech.example"});
    Read("ciao");
    Step(3);
    EXPECT_THAT(http.requested, ElementsAre(testing::StartsWith("https://reader:s3cret@speech.example/")));
    EXPECT_EQ(log.Count("TextToSpeech Url: https://***@speech.example/translate_tts?"), 1);
    EXPECT_TRUE(log.TakeError("cannot reach https://***@speech.example"));
    EXPECT_EQ(log.Count("s3cret"), 0);
    EXPECT_EQ(log.Count("reader"), 0);
}

TEST_F(ReadAloudTest, ChunksFollowEachOtherAndTheButtonIsDeafUntilTheLastHasEnded) {
    http.AnswerAll(Speech);
    Read(Repeated("è ", 95) + "x");
    for (const std::size_t chunk : {1, 2}) {
        Wait(0.5f);
        Read("ignored");
        EXPECT_THAT(http.requested, SizeIs(chunk));
        EXPECT_THAT(ports.audio->Playing(), ElementsAre("speech"));
        Wait(0.6f);
    }
    EXPECT_EQ(ports.audio->Last("speech").volume, 1);

    Read(Repeated("è ", 95));
    Wait(3);
    ASSERT_THAT(http.requested, SizeIs(3));
    EXPECT_THAT(http.requested.back(), EndsWith("%20&tl=En-gb"));
}

TEST_F(ReadAloudTest, AFailureIsLoggedDropsTheRestAndFreesTheButton) {
    for (const HttpAnswer& failure : {HttpAnswer{.error = "timed out"}, HttpAnswer{.status = 503, .body = Speech.body},
                                      HttpAnswer{.status = 200, .body = "<html>"}}) {
        http.requested.clear();
        http.AnswerAll(failure);
        Read(LongText);
        Step(3);
        EXPECT_TRUE(log.TakeError("Errore nel download dell'audio: "));
        http.AnswerAll(Speech);
        Read("next");
        Wait(3);
        EXPECT_THAT(http.requested, ElementsAre(testing::_, testing::HasSubstr("q=next&")));
    }
}

// On the real web, so that what a busy service says in its headers, such as when to come back, reaches the reader.
TEST_F(ReadAloudTest, AChunkThatFailsIsAskedForOnceAndEndsTheReadingWithOneError) {
    const LoopbackServer::Reply busy{.status = 503, .headers = {{"Retry-After", "1"}}};
    const struct {
        // Which of the three chunks; the others are spoken.
        int failing;
        LoopbackServer::Reply failure;
        testing::Matcher<const std::string&> error;
    } cases[] = {
        {0, busy, EndsWith(": HTTP status 503")},
        {1, busy, EndsWith(": HTTP status 503")},
        {0, {.status = 503, .body = Speech.body, .headers = {{"Retry-After", "0"}}}, EndsWith(": HTTP status 503")},
        {0, {.status = 503}, EndsWith(": HTTP status 503")},
        {0, {.status = 429, .headers = {{"Retry-After", "1"}}}, EndsWith(": HTTP status 429")},
        {0, {.status = 500, .headers = {{"Retry-After", "1"}}}, EndsWith(": HTTP status 500")},
        // Hangs up in the middle of the answer.
        {1, {.body = Speech.body, .announced = 1000}, HasSubstr(": transfer closed")},
    };
    for (const auto& [failing, failure, error] : cases) {
        const auto asked = std::make_shared<AskedFor>();
        const auto requests = std::make_shared<std::atomic<int>>(0);
        // What is asked for again, as a busy chunk would be once its wait was over, is spoken.
        const LoopbackServer service([=](const std::string& target) {
            asked->Note(target);
            return (*requests)++ == failing ? failure : LoopbackServer::Reply{.body = Speech.body};
        });
        BeginOnTheRealWeb(ports.audio, service.Url(""));
        const int played = ports.audio->TimesPlayed("speech");
        log.messages.clear();
        Read(LongText);
        Get<Label>("Line").text = "next";
        // What was spoken before the tap that was answered: "next" may be spoken within the frame of that tap.
        int playedBeforeTheTap = 0;
        WaitUntil(Patience, "the button to take taps again", [&] {
            playedBeforeTheTap = ports.audio->TimesPlayed("speech");
            Tap(Object("ReadAloud"));
            Step();
            return log.Count("&q=next&") > 0;
        });
        EXPECT_EQ(asked->Most(), 1);
        EXPECT_EQ(log.Count("TextToSpeech Url: "), failing + 2) << "the chunks up to the one that failed, then the tap";
        EXPECT_EQ(playedBeforeTheTap - played, failing);
        EXPECT_THAT(log.errors, ElementsAre(AllOf(StartsWith("Errore nel download dell'audio: "), error)));
        log.errors.clear();
        world.reset();
    }
}

TEST_F(ReadAloudTest, HidingTheButtonEndsTheReadingWhileItWaitsAndWhileItSpeaks) {
    for (int round = 0; round < 2; ++round) {
        http.requested.clear();
        Read(LongText);
        Wait(0.5f);
        Object("Page").SetActive(false);
        Step();
        EXPECT_EQ(http.OpenCount(), 0);
        EXPECT_THAT(ports.audio->Playing(), IsEmpty());

        Object("Page").SetActive(true);
        http.AnswerAll(Speech);
        Wait(1);
        Read("next");
        Wait(3);
        EXPECT_THAT(http.requested, ElementsAre(testing::_, testing::HasSubstr("q=next&")));
    }
}

// tools/speech-service, on a free port.
class SpeechService {
public:
    SpeechService()
        : output(popen(("echo $$; exec '" + SourcePath("tools/speech-service") + "' --port 0").c_str(), "r"), pclose),
          process(ParseInt(ReadLine("the process id of the speech service")).value()) {
        try {
            address = ReadLine("the address of the speech service");
        } catch (...) {
            // Or closing the pipe would wait for it.
            kill(process, SIGKILL);
            throw;
        }
    }
    ~SpeechService() { kill(process, SIGTERM); }

    const std::string& Address() const { return address; }

private:
    // From the pipe itself, a byte at a time, so that nothing is left waiting in the stream's buffer.
    std::string ReadLine(std::string_view what) const {
        const int end = fileno(output.get());
        std::string line;
        bool isEnded = false;
        WaitUntil(Patience, what, [&] {
            pollfd ready{.fd = end, .events = POLLIN};
            for (char letter = 0; !isEnded && poll(&ready, 1, 0) > 0;) {
                isEnded = read(end, &letter, 1) != 1 || letter == '\n';
                if (!isEnded) line += letter;
            }
            return isEnded;
        });
        return Unicode::Trim(line);
    }

    std::unique_ptr<FILE, int (*)(FILE*)> output;
    pid_t process;
    std::string address;
};

// Decodes for real, and notes the length of what is played.
class ListeningOutput final : public AudioOutput {
public:
    bool Prepare(const std::shared_ptr<const EncodedSound>& sound) override {
        return isPrepared = mixer.Prepare(sound);
    }
    std::optional<float> Measure(const std::shared_ptr<const EncodedSound>& sound) override {
        EXPECT_TRUE(isPrepared) << "decoding would hold up the frame";
        return mixer.Measure(sound);
    }
    std::unique_ptr<Voice> Play(const std::shared_ptr<const EncodedSound>& sound, float volume, bool loop) override {
        lengths.push_back(Measure(sound).value());
        isPrepared = false;
        return mixer.Play(sound, volume, loop);
    }
    std::unique_ptr<StreamVoice> OpenStream(int rate, int channels) override {
        return mixer.OpenStream(rate, channels);
    }

    std::vector<float> lengths;

private:
    ScopedVariable driver{"SDL_AUDIODRIVER", "dummy"};
    Platform::MixerOutput mixer;
    bool isPrepared = false;
};

TEST_F(ReadAloudTest, TheLocalServiceSpeaksALongItalianTextAndTakesNoTextForAnOption) {
    const SpeechService service;
    const auto output = std::make_shared<ListeningOutput>();
    ports.device->culture = "it_IT";
    BeginOnTheRealWeb(output, service.Address());

    const auto hear = [&](const std::string& text, std::size_t chunks) {
        output->lengths.clear();
        Read(text);
        WaitUntil(Patience, std::to_string(chunks) + " chunks of speech", [&] {
            if (output->lengths.size() >= chunks || !log.errors.empty()) return true;
            Step(6);
            return false;
        });
        Wait(20);
        return output->lengths;
    };
    using testing::Gt;
    EXPECT_THAT(hear(LongText, 3), ElementsAre(Gt(8), Gt(8), Gt(2)));
    EXPECT_THAT(hear("--version $(exit 1)", 1), ElementsAre(Gt(1)));
    EXPECT_THAT(hear("", 1), SizeIs(1));
    EXPECT_EQ(log.Count("&tl=It-it"), 5);
}

}  // namespace
