/*
 * Prepares rounds of the endurance tests: a new world with fresh fakes, then settings and a saved
 * game to play from. BeginRound has to come first, since the other steps act on the world it
 * starts.
 */
#include "Endurance/EnduranceTest.h"

#include "Engine/Settings/Settings.h"
#include "Scripts/Utils/Accessibility/Accessibility.h"

using namespace Engine;

Chapter EnduranceTest::BoardNumber(std::size_t number) {
    // Any number will do, as it wraps around. Story chapters come first, so a number equal to
    // their count gives the first test board.
    number %= StoryChapters.size() + TestBoards.size();
    return number < StoryChapters.size() ? StoryChapters[number] : TestBoards[number - StoryChapters.size()].chapter;
}

void EnduranceTest::BeginRound(unsigned seed, const std::string& settingsText) {
    // The old world goes before its ports are replaced, and Restart comes last so that the new one
    // starts with these fakes and settings.
    world.reset();
    ports.audio = std::make_shared<FakeAudioOutput>();
    ports.http = std::make_shared<FakeHttp>();
    ports.http->AnswerAll({.status = 200, .body = "ID3 speech"});
    ports.settingsFile->text = settingsText;
    Restart(seed);
}

void EnduranceTest::BeginRound(unsigned seed, Dice& dice) {
    BeginRound(seed);
    // Only possible after the restart, as there is no world until then.
    world->screenSize = dice.AnyOf(ScreenSizes);
    ports.device->culture = dice.OneIn(2) ? "it_IT" : "en_GB";
}

void EnduranceTest::SwitchOnReadingAids() {
    using namespace Accessibility;
    for (const auto key : {BigFontKey, DyslexicFontKey, HighContrastKey, TextToSpeechKey}) Settings().SetInt(key, 1);
}

void EnduranceTest::SwitchOnDebugMenu() {
    Settings().SetString("IsDebugActive", "true");
}

void EnduranceTest::SaveGameAt(Chapter chapter, Dice& dice) {
    std::array<int, 3> points{};
    for (int& value : points)
        value = dice.Between(PlayerPrefsManager::DefaultPointValue, PlayerPrefsManager::MaxPoints);
    PlayerPrefsManager::SaveEndOfChapter(chapter.run, chapter.number, points[0], points[1], points[2]);
}

void EnduranceTest::RequireCleanLog() {
    log.messages.clear();
    // The exchange empties the log even as it throws, so the error does not count against the next
    // round too.
    if (!log.errors.empty()) throw std::runtime_error("an error was logged: " + std::exchange(log.errors, {}).front());
}
