/*
 * Plays the game from standard input, printing one JSON answer for each command. main reads the
 * options; Play then builds the world, stores the settings, loads the first scenes and loops over
 * the lines. A failed command does not stop the loop but turns the exit status into a failure. A
 * stranded game does stop it, once the answer to the last command is out.
 */
#include <cstdlib>
#include <iostream>

#include "App/CommandLine.h"
#include "App/ComponentList.h"
#include "App/Ports.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Scenes/SceneList.h"
#include "Engine/Settings/Settings.h"
#include "playtest/Commands.h"

using namespace Engine;

namespace {

struct Options {
    std::string scene = App::FirstScene;
    std::vector<std::string> assignments;
    std::string settingsFile;
    std::string contentFolder;
    std::string language = "en";
    std::optional<glm::ivec2> size;
    std::uint32_t seed = 1;
};

std::optional<int> ReadOptions(Options& options, int argc, char** argv) {
    // CLI11 takes an empty string as a pass and any other as the error message. Store relies on
    // the equals sign that this makes sure of.
    const auto checkAssignment = [](const std::string& text) {
        return std::string(text.find('=') == std::string::npos ? "expected KEY=VALUE" : "");
    };
    CLI::App command("Plays the game on a stepped clock: one command a line in, one line of JSON out.",
                     "lumenfold-playtest");
    command.add_option("--scene", options.scene, "The first scene")->type_name("NAME");
    command.add_option("--set", options.assignments, "Store a setting first; repeatable")
        ->type_name("KEY=VALUE")
        ->check(checkAssignment);
    command.add_option("--settings", options.settingsFile, "The settings file; by default they stay in memory")
        ->type_name("FILE");
    command.add_option("--content", options.contentFolder, "Files that take the place of the game's own")
        ->check(CLI::ExistingDirectory);
    command.add_option("--language", options.language, "The device's language")->check(CLI::IsMember({"it", "en"}));
    App::AddSizeOption(command, options.size, "The screen; by default 1080x1920");
    command.add_option("--seed", options.seed, "The random generator's seed");
    command.footer(
        "Commands: wait SECONDS, tap Class.field, tap-card ROW COLUMN, tap-at X Y, drag X1 Y1 X2 Y2 SECONDS,\n"
        "get Class.field, setting KEY, state, shot FILE.png, bench FRAMES");
    return App::Parse(command, argc, argv);
}

void Store(std::string_view assignment) {
    // Splits at the first equals sign, so "name=a=b" stores "a=b" under name. Without any sign the
    // key would be the whole text, and the substr for the value would start beyond its end and
    // throw.
    const std::string_view key = assignment.substr(0, assignment.find('='));
    const std::string_view value = assignment.substr(key.size() + 1);
    // A number is stored as an integer, not as text, so that "level=3" is later reported by the
    // setting command as 3 without quotes.
    if (const auto number = ParseInt(value)) {
        Settings().SetInt(key, *number);
    } else {
        Settings().SetString(key, value);
    }
}

bool Play(const Options& options) {
    int errorCount = 0;
    // Set up before the world and, as locals go in reverse order, taken down after it, so errors
    // logged while the world is built or destroyed are counted too. The counter is captured by
    // reference and has to be declared earlier still.
    const Log::Redirect log([&errorCount, print = Log::Terminal(Log::Level::Info)](Log::Level level, auto message) {
        if (level == Log::Level::Error) ++errorCount;
        print(level, message);
    });

    World world(App::AllComponentTypes(), ContentFiles(App::ContentFolders(options.contentFolder)),
                App::HeadlessPorts(options.settingsFile, options.language), options.seed);
    if (options.size) world.screenSize = *options.size;
    // Settings and screen size are in place before the first scenes load, so that those scenes
    // already start with them.
    for (const std::string& assignment : options.assignments) Store(assignment);
    if (!App::LoadFirstScenes(options.scene)) return false;

    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        // A blank line gets no answer, so whoever pairs answers with lines must leave it out of
        // the count.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const Playtest::Answer answer = Playtest::RunCommand(line, errorCount);
        // endl also flushes, so a program that waits for each answer before it sends the next
        // command is not left hanging.
        std::cout << answer.json << std::endl;
        allOk &= answer.ok;
        // Where the game ends, and so do the commands.
        if (const auto stranded = Scenes().Stranded()) {
            Log::Warning("{}", *stranded);
            return false;
        }
    }
    return allOk;
}

}  // namespace

// The try spans the whole body, so a failure while building the world or loading scenes is logged
// and ends in a failing status. Exceptions from commands were already turned into answers by
// RunCommand.
int main(int argc, char** argv) try {
    Options options;
    if (const auto status = ReadOptions(options, argc, argv)) return *status;
    return Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    Log::Write(Log::Level::Error, error.what());
    return EXIT_FAILURE;
}
