/*
 * Moves the current world on in frames of FrameSeconds and reads it back between them. Waiting,
 * tapping, dragging and benchmarking all go through Step, where a stranded game becomes an
 * exception. Inspect resolves a "Class.field" name, for Tap to find the object to press and for
 * Get to report a value. GetState, Setting and Shot do not step, so they show the world as the
 * commands before them left it.
 */
#include "playtest/Driver.h"

#include <chrono>

#include "Engine/Data/ComponentTypes.h"
#include "Engine/Engine.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Stage.h"
#include "Engine/Scenes/SceneList.h"
#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiQueries.h"
#include "Platform/Graphics/PictureFiles.h"

using namespace Engine;

namespace Playtest {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// A command that the game would not have lived to finish fails.
void Step() {
    World::Current().RunFrame(FrameSeconds);
    if (const auto stranded = Scenes().Stranded()) throw std::runtime_error(*stranded);
}

// The event is queued before the step, so that it is waiting when that frame runs.
void StepWith(InputEvent::Kind kind, Vec2 point) {
    Input::Push({.kind = kind, .position = point});
    Step();
}

int FramesIn(float seconds) {
    if (seconds < 0) throw std::invalid_argument("a time cannot be negative");
    // Rounding comes first so that a quotient just below a whole number does not lose a frame.
    // Half a second gives 30 frames; 0.004 seconds gives 0.24 and so none.
    return TruncateToInt(std::round(seconds / FrameSeconds));
}

// An active one before an inactive one.
Component& FirstOfClass(std::string_view className) {
    const TypeInfo* type = World::Current().Types().Find(className);
    if (!type) throw std::invalid_argument(fmt::format("there is no class {}", className));
    Component* inactive = nullptr;
    for (const SceneObject* root : Scenes().AllRoots()) {
        for (const SceneObject* object : root->Subtree(Inactive::Include)) {
            for (const auto& component : object->Components()) {
                if (&component->GetType() != type) continue;
                if (object->IsActiveInScene()) return *component;
                // Only the first inactive match is kept, and the walk goes on, since an active one
                // may still come in a later object or scene root.
                if (!inactive) inactive = component.get();
            }
        }
    }
    if (!inactive) throw std::runtime_error(fmt::format("there is no {} in the loaded scenes", className));
    return *inactive;
}

FieldValue Inspect(std::string_view field) {
    // Splits at the first dot, so any later dots stay in the name that FindField gets.
    const std::size_t dot = field.find('.');
    if (dot == std::string_view::npos) throw std::invalid_argument("expected Class.field");
    Component& component = FirstOfClass(field.substr(0, dot));
    const FieldInfo* info = component.GetType().FindField(field.substr(dot + 1));
    if (!info) throw std::invalid_argument(fmt::format("there is no field {}", field));
    return info->Inspect(&component);
}

// A field may refer to a component or to an object itself, and both lead to the object. The result
// can be null, which callers must check.
Ref<SceneObject> ObjectOf(const Ref<Tracked>& target) {
    const auto component = target.As<Component>();
    return component ? &component->Object() : target.As<SceneObject>();
}

// Takes its own copy, so sorting leaves the caller's list alone. The index is cut to a whole
// number: of 200 values, 50 percent is index 100 and 99 percent is index 198; of a single value
// both are index 0. An empty list makes at throw, which Bench rules out by asking for at least one
// frame.
double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

}  // namespace

void Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void TapAt(Vec2 point) {
    StepWith(InputEvent::Kind::MouseDown, point);
    StepWith(InputEvent::Kind::MouseUp, point);
}

void Tap(std::string_view field) {
    const FieldValue value = Inspect(field);
    const auto* reference = std::get_if<Ref<Tracked>>(&value);
    const Ref<SceneObject> object = reference ? ObjectOf(*reference) : nullptr;
    if (!object) throw std::runtime_error(fmt::format("{} refers to no object", field));
    if (!object->IsActiveInScene()) throw std::runtime_error(object->Path() + " is inactive");
    const auto point = ScreenPointOf(*object);
    if (!point) throw std::runtime_error(object->Path() + " is off screen");
    TapAt(*point);
}

void Drag(Vec2 from, Vec2 to, float seconds) {
    // Worked out before the press, so a negative time throws with the pointer still up. A time of
    // zero still gets one move.
    const int frames = std::max(FramesIn(seconds), 1);
    StepWith(InputEvent::Kind::MouseDown, from);
    for (int done = 0; done < frames; ++done) {
        // Counting from done + 1 makes the last fraction exactly 1, so the pointer reaches the end
        // before the release. Four frames give 0.25, 0.5, 0.75 and 1. With the press and the
        // release, half a second takes 32 frames.
        StepWith(InputEvent::Kind::MouseMove, glm::mix(from, to, static_cast<float>(done + 1) / frames));
    }
    StepWith(InputEvent::Kind::MouseUp, to);
}

Value Get(std::string_view field) {
    const auto simplify = [field]<class T>(const T& value) -> Value {
        if constexpr (std::same_as<T, std::monostate>) {
            throw std::runtime_error(fmt::format("{} holds no number, boolean, text or reference", field));
        } else if constexpr (std::same_as<T, Ref<Tracked>>) {
            // Labels come first, because a label is also a component and would otherwise be read
            // as whether its object is active.
            if (const auto label = value.template As<Label>()) return label->text;
            const Ref<SceneObject> object = ObjectOf(value);
            return object && object->IsActiveInScene();
        } else {
            return value;
        }
    };
    return std::visit(simplify, Inspect(field));
}

Value Setting(std::string_view key) {
    // Without this a missing key could not be told from a stored value that equals a default.
    if (!Settings().Has(key)) return {};
    // Only a stored integer reads the same whatever the default.
    if (Settings().GetInt(key, 0) == Settings().GetInt(key, 1)) return static_cast<double>(Settings().GetInt(key));
    // A stored 7 gave 7 for both defaults and has gone out as a number. A text gives back 0 and
    // then 1, which differ, and so ends up here.
    return Settings().GetString(key);
}

State GetState() {
    State state{.time = Time::Now()};
    for (const auto& scene : Scenes().Loaded()) state.scenes.push_back(scene->Name());
    for (const auto& label : Ui::VisibleLabels()) {
        state.texts.push_back(label->text);
        if (label->IsClipped()) state.clipped.push_back(label->text);
    }
    for (const auto& button : Ui::ReachableButtons()) {
        state.buttons.push_back({button->Object().Name(), Ui::ScreenCenter(button->GetRectTransform())});
    }
    return state;
}

void Shot(const std::string& pngPath) {
    Platform::SavePng(Stage::CaptureScreen(), pngPath);
}

BenchResult Bench(int frames) {
    if (frames < 1) throw std::invalid_argument("expected at least one frame");
    Stage& stage = World::Current().Use<Stage>();
    std::vector<double> logicTimes;
    std::vector<double> frameTimes;
    int drawCalls = 0;
    for (; frames > 0; --frames) {
        const auto start = std::chrono::steady_clock::now();
        // Both readings count from the same start, so the frame time includes the logic time and
        // the difference is the drawing.
        const auto elapsed = [start] { return Milliseconds(std::chrono::steady_clock::now() - start).count(); };
        Step();
        logicTimes.push_back(elapsed());
        stage.Run(Phase::Draw);
        frameTimes.push_back(elapsed());
        drawCalls = std::max(drawCalls, stage.DrawCalls());
    }
    return {Percentile(frameTimes, 50), Percentile(frameTimes, 99), Percentile(logicTimes, 50), drawCalls};
}

std::optional<Vec2> ScreenPointOf(const SceneObject& object) {
    Transform& transform = object.GetTransform();
    const RectTransform* rect = transform.AsRect();
    // A rect is aimed at through its middle, taken from local to world space; anything else
    // through its position.
    Vec3 point = rect ? rect->ToWorld(Vec3(rect->LocalRect().Center(), 0)) : transform.Position();
    // On a canvas that is not in world space the point already counts as screen pixels. Everything
    // else has to pass through the main camera, and without one it has no screen point.
    if (const auto canvas = object.GetInParents<Canvas>(); !canvas || canvas->worldSpace) {
        if (!Camera::Main()) return {};
        point = Camera::Main()->WorldToScreen(point);
        // A depth of zero or less is not in front of the camera, yet its x and y could still fall
        // within the screen.
        if (point.z <= 0) return {};
    }
    return Rect{Vec2(0), Screen::Size()}.Contains(point) ? std::optional<Vec2>(point) : std::nullopt;
}

}  // namespace Playtest
