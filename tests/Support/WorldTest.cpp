/*
 * Builds a world over layered content folders and fake ports, and moves it on by frames of a fixed
 * 1/60 s. Waits are counted in those frames, so a test's timing does not depend on the speed of
 * the machine.
 */
#include "Support/WorldTest.h"

#include <cmath>

#include "App/ComponentList.h"
#include "Support/Paths.h"

using namespace Engine;

WorldTest::WorldTest() : types(App::AllComponentTypes()) {
    Restart();
}

void WorldTest::Restart(std::uint32_t seed) {
    // Arguments are evaluated before emplace destroys the old value, so without this the ports
    // would be bound again while the old world still lived.
    world.reset();
    world.emplace(types,
                  ContentFiles({SourcePath("tests/Fixtures"), BuildPath("fixtures"), SourcePath("content"),
                                BuildPath("content")}),
                  ports.Bind(), seed);
}

void WorldTest::AddFile(const std::string& path, const std::string& text) {
    world->Files().Put(path, text);
    // An asset already loaded from this path must not hide the new text.
    Assets().Forget(path);
}

void WorldTest::LoadYaml(const std::string& yaml, const std::string& name, LoadMode mode) {
    AddFile(SceneList::Files.PathOf(name), yaml);
    Scenes().LoadNow(name, mode);
}

void WorldTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) world->RunFrame(FrameSeconds);
}

void WorldTest::Wait(float seconds) {
    // Rounded, since a quotient of floats may fall just below the whole number: 0.5 s is 30
    // frames, not 29.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool WorldTest::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
    // Time::Now() is the world's own clock, which Step moves; a condition that holds at once costs
    // no frame.
    for (const double deadline = Time::Now() + limitSeconds; !condition(); Step()) {
        if (Time::Now() >= deadline) return false;
    }
    return true;
}

SceneObject& WorldTest::Object(std::string_view path) {
    // The slash on both sides makes whole names match: "Add" finds "Screen/Add" but not
    // "Screen/BigAdd".
    const std::string ending = "/" + std::string(path);
    for (const SceneObject* root : Scenes().AllRoots()) {
        for (SceneObject* object : root->Subtree(Inactive::Include)) {
            if (("/" + object->Path()).ends_with(ending)) return *object;
        }
    }
    throw std::runtime_error("there is no object " + std::string(path));
}
