/*
 * Keeps screen canvases fitted to the screen and draws their graphics. Enabling a canvas enters it
 * in the roster that CanvasFitter goes through in the input and layout phases, and shows it on the
 * stage; disabling takes it out of both. Nested canvases take their scale and world-space setting
 * from the outermost one.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Core/Globals.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Roster.h"
#include "Engine/Rendering/Stage.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/PointerRouter.h"

namespace Engine {
namespace {

// Follows the screen before the pointer is placed, and the scalers before the picture is made.
class CanvasFitter final : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Input && phase != Phase::Layout) return;
        for (const Ref<Canvas>& canvas : Roster<Canvas>::Members()) canvas->FitToScreen();
    }
};

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.NeedsRect().Field("sortingOrder", &Canvas::sortingOrder).Field("worldSpace", &Canvas::worldSpace);
}

const Canvas& Canvas::Outermost() const {
    const SceneObject* parent = Object().Parent();
    const Ref<Canvas> outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Outermost() : *this;
}

// Without an enabled scaler on the outermost canvas, one unit is one pixel.
float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = Outermost().Object().Get<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(Screen::Size()) : 1;
}

void Canvas::FitToScreen() {
    const Vec2 screen = Screen::Size();
    // A screen without area could give a scale of 0, by which the size is divided below.
    if (worldSpace || screen.x <= 0 || screen.y <= 0 || &Outermost() != this) return;
    const float scale = ScaleFactor();
    RectTransform& rect = GetRectTransform();
    // Size times scale must equal the screen: 2160 by 3840 pixels at scale 2 make 1080 by 1920
    // units. A pivot of (0.5, 0.5) then goes to pixel (1080, 1920).
    const Vec3 position(screen * rect.Pivot(), 0);
    // Any change makes every descendant work out its matrix again.
    if (rect.SizeDelta() != screen / scale) rect.SetSizeDelta(screen / scale);
    if (rect.LocalScale() != Vec3(scale)) rect.SetLocalScale(Vec3(scale));
    if (rect.Position() != position) rect.SetPosition(position);
}

void Canvas::Draw(Frame& frame) {
    const bool inWorld = Outermost().worldSpace;
    if (inWorld && !frame.GetCamera()) return;
    // The sorting order is this canvas's own, even where the outermost one decides the space.
    DrawList& list = inWorld ? frame.InWorld(sortingOrder) : frame.OnScreen(sortingOrder);
    Painter painter(list, inWorld ? frame.GetCamera() : nullptr, ScaleFactor());
    VisitGraphics(*this, [&](const Graphic& graphic, const Surroundings& around) { painter.Draw(graphic, around); });
}

void Canvas::OnEnable() {
    World::Current().Use<CanvasFitter>();
    World::Current().Use<PointerRouter>();
    Roster<Canvas>::Add(this);
    Stage::Show(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Roster<Canvas>::Remove(this);
    Stage::Hide(this);
}

}  // namespace Engine
