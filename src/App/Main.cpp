/*
 * Reads the command line into one GameOptions, sets up the log, plays the game and turns the
 * outcome into an exit status. The options write into that object while the command is parsed, so
 * whatever is left out keeps its default. The accessibility options go into its settings as keys
 * and values, which RunGame stores before it loads the first scene.
 */
#include <cstdlib>

#include "App/CommandLine.h"
#include "App/Game.h"
#include "Engine/Core/Log.h"
#include "Platform/Signals.h"
#include "Scripts/Utils/Accessibility/Accessibility.h"

using namespace Engine;

namespace {

// An option that is not given adds no entry to settings. The callbacks hold settings by reference
// and run later, during the parse, so it has to outlive the command's parsing.
void AddAccessibilityOptions(CLI::App& command, SettingValues& settings) {
    using namespace Accessibility;
    CLI::App& group = *command.add_option_group("Accessibility", "Remembered until they are given again");

    const auto addSwitch = [&](const char* name, std::string_view key, const char* description) {
        // The key is captured by value because addSwitch has returned by the time this runs. "on"
        // stores 1 and "off" stores 0; the check below turns any other word away first.
        const auto store = [&settings, key](const std::string& state) {
            settings[std::string(key)] = int{state == "on"};
        };
        group.add_option_function<std::string>(name, store, description)
            ->check(CLI::IsMember({"on", "off"}).description(""))
            ->type_name("on|off");
    };
    addSwitch("--big-font", BigFontKey, "Offer to open each text in a large-print reader");
    addSwitch("--dyslexic-font", DyslexicFontKey, "Use a dyslexia-friendly font");
    addSwitch("--high-contrast", HighContrastKey, "Show texts on plain black or white");
    addSwitch("--read-aloud", TextToSpeechKey, "Offer to read each text aloud, through the speech service");

    // The address is stored as ParseServiceAddress returns it, with its scheme in small letters. A
    // ValidationError is a ParseError, so App::Parse catches it and turns it into the exit status.
    const auto storeService = [&settings](const std::string& url) {
        const auto address = App::ParseServiceAddress(url);
        if (!address) {
            throw CLI::ValidationError("--speech-service",
                                       "expected an address that begins with http:// or https:// and names a host");
        }
        settings[std::string(SpeechServiceKey)] = *address;
    };
    const auto about =
        fmt::format("The speech service; at first {}, where tools/speech-service listens", DefaultSpeechService);
    group.add_option_function<std::string>("--speech-service", storeService, about)->type_name("URL");
}

}  // namespace

// The try spans the whole body, so an exception from setting up the options is logged too. The
// locals, the log's Redirect among them, are already destroyed when the handler runs.
int main(int argc, char** argv) try {
    Platform::TakeDesktopSignals();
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
    AddAccessibilityOptions(command, options.settings);
    // Tests whether there is a status, not whether it is zero: --help yields 0 and still ends
    // here, before a window opens.
    if (const auto status = App::Parse(command, argc, argv)) return *status;

    // Needs its name: an unnamed Redirect would be destroyed at the end of this statement, before
    // the game runs.
    const Log::Redirect log(Log::Terminal(verbose ? Log::Level::Info : Log::Level::Warning));
    return App::RunGame(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    Log::Write(Log::Level::Error, error.what());
    return EXIT_FAILURE;
}
