#include <cstdlib>

#include "App/CommandLine.h"
#include "App/Game.h"
#include "Engine/Core/Log.h"

using namespace Engine;

int main(int argc, char** argv) try {
    App::GameOptions options;
    bool verbose = false;

    CLI::App command("A fairy tale played on a board of cards.", "lumenfold");
    command.set_version_flag("--version", std::string(App::ProductName) + " " + App::Version());
    command.add_option("--settings", options.settingsFile, "Keep the settings and the saved game in this file")
        ->type_name("FILE");
    command.add_option("--scene", options.scene, "Start with this scene")->type_name("NAME");
    App::AddSizeOption(command, options.size, "The size of the window");
    command.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    command.add_flag("--verbose", verbose, "Print the whole developer log, not only warnings and errors");
    if (const auto status = App::Parse(command, argc, argv)) return *status;

    const Log::Redirect log(Log::Terminal(verbose ? Log::Level::Info : Log::Level::Warning));
    return App::RunGame(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    Log::Write(Log::Level::Error, error.what());
    return EXIT_FAILURE;
}
