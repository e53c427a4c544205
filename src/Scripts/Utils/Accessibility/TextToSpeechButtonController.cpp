/*
 * Reads a text aloud by fetching speech from a web service and playing it. A click locks the
 * button and queues the text, cut into chunks if it is long; a routine then takes one chunk,
 * downloads and plays it, and schedules either the next run or the end for when the clip is over.
 * The queue and the lock are shared by these steps, and OnTextToSpeechEnded resets both, whether
 * the reading finishes, fails or is cut short by disabling.
 */
#include "Scripts/Utils/Accessibility/TextToSpeechButtonController.h"

#include "Engine/Audio/LooseSound.h"
#include "Engine/Network/WebRequest.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Label.h"
#include "Engine/Unicode/Unicode.h"
#include "Orvik/Localization/LocalizationManager.h"
#include "Scripts/Utils/Accessibility/Accessibility.h"

using namespace Engine;
using namespace Accessibility;

namespace {

// The longest text that the service takes, in UTF-16 units.
constexpr int MaxChunkLength = 190;
// A whole chunk of speech takes about a tenth of these bytes.
constexpr HttpLimits DownloadLimits{.seconds = 10, .bytes = std::size_t{1} << 20};

// These names both register the methods and schedule or cancel the calls, so the two uses have to
// agree.
constexpr std::string_view NextChunkCall = "CallTextToSpeech";
constexpr std::string_view EndCall = "OnTextToSpeechEnded";

// Music counts as on when the setting was never stored. With music off the result is null.
Ref<SceneObject> MusicPlayerInUse() {
    return Settings().GetInt("UseMusic", 1) != 0 ? SceneObject::Find("BackgroundMusicPlayer") : nullptr;
}

}  // namespace

void TextToSpeechButtonController::Describe(Type<TextToSpeechButtonController>& type) {
    using Self = TextToSpeechButtonController;
    type.Field("normalText", &Self::normalText)
        .Field("normalText2", &Self::normalText2)
        .Field("meshText", &Self::meshText)
        .Field("maxTextCharsLengthSupported", &Self::maxTextCharsLengthSupported)
        .Method("OnTextToSpeechButtonClick", &Self::OnTextToSpeechButtonClick)
        .Method("PlayTextToSpeech", &Self::PlayTextToSpeech)
        .Method("StopSpeech", &Self::StopSpeech)
        .Method(NextChunkCall, &Self::CallTextToSpeech)
        .Method(EndCall, &Self::OnTextToSpeechEnded)
        .Inject(&Self::Inject);
}

void TextToSpeechButtonController::Inject(Orvik::Localization::LocalizationManager& localizationManager) {
    currentLanguage = localizationManager.CurrentLanguage();
}

void TextToSpeechButtonController::OnStart() {
    // So that the first tap does not wait for the web to be ready.
    if (IsOn(TextToSpeechKey)) return Port<Http>().Prepare();
    Object().SetActive(false);
}

// Both the running routine and the scheduled calls have to go, or a reading could carry on after
// the button is disabled.
void TextToSpeechButtonController::OnDisable() {
    StopAllRoutines();
    CancelCalls(NextChunkCall);
    CancelCalls(EndCall);
    if (speech) speech->Stop();
    // A locked button means that a reading was under way. The call that would have unlocked it has
    // just been cancelled, so it is ended here.
    if (!isButtonClickable) OnTextToSpeechEnded();
}

void TextToSpeechButtonController::OnTextToSpeechButtonClick() {
    if (!isButtonClickable) return;
    // Stays locked over all the chunks, until OnTextToSpeechEnded.
    isButtonClickable = false;
    PlayTextToSpeech(TextToRead());
}

// Mesh text wins over the legacy labels. Two legacy labels "Wolf" and "Grey" are read as "Wolf:
// Grey"; with no label at all the text is empty.
std::string TextToSpeechButtonController::TextToRead() const {
    if (meshText) return meshText->text;
    if (!normalText) return "";
    return normalText2 ? normalText->text + ": " + normalText2->text : normalText->text;
}

void TextToSpeechButtonController::PlayTextToSpeech(const std::string& sentenceToPlay) {
    const int length = Unicode::Utf16Length(sentenceToPlay);
    Log::Info("lunghezza testo: {}", length);
    // A text of exactly 190 units still goes out in one piece.
    if (length > MaxChunkLength) {
        Log::Info("testo troppo lungo");
        const std::vector<std::string> chunks = SplitString(sentenceToPlay, MaxChunkLength);
        sentencesToPlay.assign(chunks.begin(), chunks.end());
        Log::Info("PRIMA {}", chunks.at(0));
        Log::Info("SECONDA {}", chunks.at(1));
    } else {
        sentencesToPlay.push_back(sentenceToPlay);
    }
    CallTextToSpeech();
}

std::vector<std::string> TextToSpeechButtonController::SplitString(const std::string& inputString, int maxLength) {
    std::vector<std::string> chunks;
    std::string chunk;
    for (const std::string& word : Unicode::Split(inputString, ' ')) {
        // The 1 is for the blank that follows each word. With a limit of 10, "hello " holds 6
        // units and "you" brings it to exactly 10, which fits; a further "a" would make 12, so
        // "hello you" is closed and "a" begins the next chunk.
        if (Unicode::Utf16Length(chunk) + Unicode::Utf16Length(word) + 1 > maxLength) {
            chunks.push_back(Unicode::Trim(chunk));
            chunk.clear();
        }
        chunk += word + ' ';
    }
    // The loop stores a chunk only when the next word does not fit, so the last one is still open
    // here.
    chunks.push_back(Unicode::Trim(chunk));
    return chunks;
}

std::string TextToSpeechButtonController::AddressOf(const std::string& chunk) const {
    std::string service = Settings().GetString(SpeechServiceKey, DefaultSpeechService);
    // The path below brings its own slash, so a stored address may end with one or not.
    if (service.ends_with('/')) service.pop_back();
    // The chunk is escaped so that blanks or an ampersand in the text cannot break up the query.
    // Any language but "en" gets the Italian voice.
    return fmt::format("{}/translate_tts?ie=UTF-8&client=tw-ob&q={}&tl={}", service, Unicode::EscapeUri(chunk),
                       currentLanguage == "en" ? "En-gb" : "It-it");
}

Routine TextToSpeechButtonController::TextToSpeech() {
    StopMusic();
    if (sentencesToPlay.empty()) {
        OnTextToSpeechEnded();
        co_return;
    }
    const std::string address = AddressOf(sentencesToPlay.front());
    // Taken off before the download, so that the check at the end of the routine sees only the
    // chunks still to come.
    sentencesToPlay.pop_front();
    Log::Info("TextToSpeech Url: {}", address);

    const WebRequest request(address, DownloadLimits);
    co_await request;
    const auto clip = request.HasFailed() ? nullptr : AudioClip::FromBytes("speech", request.Body());
    if (clip) co_await *clip;
    // One failed chunk ends the whole reading: the chunks after it are dropped and the button is
    // unlocked.
    if (!clip || !clip->IsSound()) {
        Log::Error("Errore nel download dell'audio: {}",
                   request.HasFailed() ? request.Error() : "the answer is not audio");
        OnTextToSpeechEnded();
        co_return;
    }

    const auto camera = Camera::Main();
    // The clip is played right where the listener is, or at the origin when there is no main
    // camera.
    const Vec3 listener = camera ? camera->GetTransform().Position() : Vec3(0);
    speech = PlayClipAtPosition(*clip, listener, listener);
    // The next chunk is fetched only once this clip has run its length, so its download is heard
    // as a pause.
    CallLater(sentencesToPlay.empty() ? EndCall : NextChunkCall, clip->Length());
}

// A plain method, so that it can be scheduled by name; the routine it starts can be ended by
// StopAllRoutines.
void TextToSpeechButtonController::CallTextToSpeech() {
    StartRoutine(TextToSpeech());
}

void TextToSpeechButtonController::OnTextToSpeechEnded() {
    sentencesToPlay.clear();
    RestoreMusic();
    isButtonClickable = true;
}

Ref<SceneObject> TextToSpeechButtonController::StopMusic() {
    return MusicPlayerInUse();
}

Ref<SceneObject> TextToSpeechButtonController::RestoreMusic() {
    return MusicPlayerInUse();
}
