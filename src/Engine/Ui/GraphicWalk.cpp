/*
 * Walks a canvas's objects depth first and hands the running graphics to a visitor with the alpha,
 * pointer blocking and clip that apply to them. Parents come before children and earlier children
 * before later ones, so whatever is visited last lies on top. The screen version sorts the
 * canvases first and then walks them one by one.
 */
#include "Engine/Ui/GraphicWalk.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Roster.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/UiQueries.h"

namespace Engine {
namespace {

// For final classes only, where it is several times as fast as a cast.
template <class T>
const T* Running(const SceneObject& object) {
    // The type must match exactly, so an object of a derived type would not be found.
    for (const auto& component : object.Components()) {
        if (&component->GetType() == &TypeOf<T>() && component->IsRunning()) return static_cast<T*>(component.get());
    }
    return nullptr;
}

void ApplyGroup(const SceneObject& object, Surroundings& surroundings) {
    if (const auto* group = Running<CanvasGroup>(object)) {
        surroundings.alpha *= std::clamp(group->alpha, 0.f, 1.f);
        surroundings.blocksPointer &= group->blocksPointer;
    }
}

// `surroundings` is a copy, so what one branch adds never reaches its siblings.
void Walk(const SceneObject& object, Surroundings surroundings, const GraphicVisitor& visit) {
    ApplyGroup(object, surroundings);
    if (surroundings.alpha <= 0) return;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsRunning()) visit(*graphic, surroundings);
    }
    // The clip is set after the object's own graphics, so a scroll view cuts its children but not
    // its own background. Nested views leave only their overlap.
    if (Running<ScrollView>(object)) {
        const Rect view = Ui::ScreenRect(object.GetRectTransform());
        surroundings.clip = Intersection(surroundings.clip.value_or(view), view);
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        const SceneObject& child = object.Child(index);
        if (child.IsActiveInScene() && !Running<Canvas>(child)) Walk(child, surroundings, visit);
    }
}

}  // namespace

void VisitGraphics(const Canvas& canvas, const GraphicVisitor& visit) {
    Surroundings surroundings;
    // A canvas inside another still obeys the groups above it: two of alpha 0.5 leave 0.25.
    for (const SceneObject* above = canvas.Object().Parent(); above; above = above->Parent()) {
        ApplyGroup(*above, surroundings);
    }
    Walk(canvas.Object(), surroundings, visit);
}

void VisitScreenGraphics(const GraphicVisitor& visit) {
    std::vector<const Canvas*> canvases;
    for (const Ref<Canvas>& canvas : Roster<Canvas>::Members()) {
        if (!canvas->Outermost().worldSpace) canvases.push_back(canvas.Get());
    }
    // Stable, so canvases of equal order keep their order in the roster.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    for (const Canvas* canvas : canvases) VisitGraphics(*canvas, visit);
}

}  // namespace Engine
