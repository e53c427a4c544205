#include "App/Game.h"

#include <chrono>
#include <random>
#include <thread>

#include "App/ComponentList.h"
#include "App/Ports.h"
#include "Engine/Core/World.h"
#include "Engine/Ports/Device.h"
#include "Engine/Rendering/Stage.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Settings/Settings.h"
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

void RunFrames(World& world, Platform::Window& window) {
    auto previous = SteadyClock::now();
    auto due = previous;
    while (true) {
        const Platform::Window::News news = window.HandleEvents();
        if (news.isClosing) return;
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

}  // namespace

bool RunGame(const GameOptions& options) {
    const auto window = std::make_shared<Platform::Window>(ProductName, options.size, options.fullscreen);
    // The settings are saved when it ends.
    World world(AllComponentTypes(), ContentFiles(ContentFolders()), PlayerPorts(window, options.settingsFile),
                std::random_device()());
    world.screenSize = window->GetViewport().size;
    world.Use<Stage>();
    window->SetIcon(Assets().Load<Texture>("icon")->ReadPixels());
    Settings().SetAll(options.settings);
    Settings().Save();
    if (!LoadFirstScenes(options.scene)) return false;
    RunFrames(world, *window);
    return true;
}

}  // namespace App
