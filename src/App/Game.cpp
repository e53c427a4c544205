#include "App/Game.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "App/ComponentList.h"
#include "App/Ports.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Ports/Device.h"
#include "Engine/Rendering/Stage.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scenes/SceneList.h"
#include "Engine/Settings/Settings.h"
#include "Platform/PosixSettingsFile.h"
#include "Platform/Window.h"

using namespace Engine;

namespace App {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Until the game asks for a rate: not every display makes a program wait.
constexpr int DefaultFrameRate = 60;

SteadyClock::duration FramePeriod() {
    const int target = Port<Device>().TargetFrameRate();
    return SteadyClock::duration(std::chrono::seconds(1)) / (target > 0 ? target : DefaultFrameRate);
}

// False when the game ended on a scene that it could not load and could not go back from, which has been logged.
bool RunFrames(World& world, Platform::Window& window) {
    auto previous = SteadyClock::now();
    auto due = previous;
    while (true) {
        if (const auto stranded = Scenes().Stranded()) {
            Log::Warning("{}", *stranded);
            return false;
        }
        const Platform::Window::News news = window.HandleEvents();
        if (news.isClosing) return true;
        if (news.wentToBackground) Settings().Save();

        const auto now = SteadyClock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(previous, now);
        if (!window.IsVisible()) continue;
        world.screenSize = window.GetViewport().size;
        world.RunFrame(elapsed.count(), true);

        // Counted from when the frame was due, so that oversleeping does not add up.
        due = std::max(due + FramePeriod(), SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

// A library may end the process by itself, as the display's does when the display goes away. The settings are saved
// first, when that is safe: on the thread that runs the frames, which is then inside a call to that library.
class SaveAtExit {
public:
    SaveAtExit() {
        static const bool isRegistered = std::atexit(Save) == 0;
        if (isRegistered) framesThread = std::this_thread::get_id();
    }
    SaveAtExit(const SaveAtExit&) = delete;
    SaveAtExit& operator=(const SaveAtExit&) = delete;
    ~SaveAtExit() { framesThread = {}; }

private:
    static void Save() {
        if (framesThread == std::thread::id() || framesThread != std::this_thread::get_id()) return;
        framesThread = {};
        Log::Warning("the game is being ended from outside its loop; saving first");
        Settings().Save();
    }

    static inline std::thread::id framesThread;
};

// Two copies on one settings file would each write their own game over the other's.
bool IsTheOnlyCopy(Platform::PosixSettingsFile& file) {
    if (file.LockForThisRun()) return true;
    Log::Error(
        "Lumenfold is already running with the settings in {}: this copy ends, so as not to write over the game "
        "that one saves. To play two at once, start this one with --settings and another file",
        file.Name());
    return false;
}

}  // namespace

bool RunGame(const GameOptions& options) {
    const auto settingsFile = std::make_shared<Platform::PosixSettingsFile>(
        options.settingsFile.empty() ? Platform::PosixSettingsFile::DefaultPath()
                                     : std::filesystem::path(options.settingsFile));
    Log::Info("the settings are kept in {}", settingsFile->Name());
    if (!IsTheOnlyCopy(*settingsFile)) return false;
    // Before the window, which a game without its content would only open and close.
    ContentFiles content(ContentFolders());
    const auto window = std::make_shared<Platform::Window>(ProductName, options.size, options.fullscreen);
    // The settings are saved when it ends.
    World world(AllComponentTypes(), std::move(content), PlayerPorts(window, settingsFile), std::random_device()());
    world.screenSize = window->GetViewport().size;
    world.Use<Stage>();
    window->SetIcon(Assets().Load<Texture>("icon", "the window's icon")->ReadPixels());
    Settings().SetAll(options.settings);
    Settings().Save();
    if (!LoadFirstScenes(options.scene)) return false;
    const SaveAtExit saveAtExit;
    return RunFrames(world, *window);
}

}  // namespace App
