#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Engine/Core/World.h"
#include "Engine/Data/ComponentTypes.h"
#include "Engine/Engine.h"
#include "Engine/Scenes/SceneList.h"
#include "Support/FakePorts.h"
#include "Support/LogWatch.h"
#include "Support/Waiting.h"

// A test that drives the real engine on a stepped clock. It sees the game's content with tests/Fixtures laid over it.
// The fixture is Tracked, so that `this` can own listeners.
class WorldTest : public testing::Test, public Engine::Tracked {
public:
    static constexpr float FrameSeconds = 1.f / 60;

    WorldTest();

    // Ends the world and begins another on the same fake ports.
    void Restart(std::uint32_t seed = 1);

    // Lays a file over the content.
    void AddFile(const std::string& path, const std::string& text);
    // Loads a scene written in the test: its creation and enable steps have run, its start steps not yet.
    void LoadYaml(const std::string& yaml, const std::string& name = "Test",
                  Engine::LoadMode mode = Engine::LoadMode::Single);

    void Step(int frames = 1);
    void Wait(float seconds);
    // False when the condition has not come true in time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float limitSeconds = 30);
    // For what another thread, a process or a server does, by the clock on the wall: see Support/Waiting.h.
    static void WaitUntil(std::chrono::seconds deadline, std::string_view what,
                          const std::function<bool()>& condition) {
        ::WaitUntil(deadline, what, condition);
    }

    // The first object, active or not, whose path ends in this one. Throws when there is none.
    static SceneObject& Object(std::string_view path);
    template <class T>
    static T& Get(std::string_view path) {
        return *Object(path).Get<T>();
    }
    // The first component of this class in the loaded scenes, active or not.
    template <class T>
    static Ref<T> First() {
        for (const SceneObject* root : Engine::Scenes().AllRoots()) {
            if (auto found = root->GetInChildren<T>(Engine::Inactive::Include)) return found;
        }
        return nullptr;
    }

    LogWatch log;
    FakePorts ports;
    // The game's classes; a test may add its own.
    Engine::ComponentTypes types;
    std::optional<Engine::World> world;
};

MATCHER_P2(NearVector, expected, tolerance, "") {
    *result_listener << "which is " << glm::distance(arg, expected) << " away, at x " << arg.x << " and y " << arg.y;
    return glm::distance(arg, expected) <= tolerance;
}

inline auto IsNear(Vec2 expected, float tolerance = 1e-3f) {
    return NearVector(expected, tolerance);
}

inline auto IsNear(Vec3 expected, float tolerance = 1e-3f) {
    return NearVector(expected, tolerance);
}
