/*
 * Finds what is visible or can be pressed by walking the graphics on the screen with
 * VisitScreenGraphics. Each query tests a graphic against the clip that the walk reports, or
 * against the whole screen when there is none. ReachableButtons first collects candidates, then
 * puts each to the test with TopmostAt.
 */
#include "Engine/Ui/UiQueries.h"

#include "Engine/Core/Globals.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/GraphicWalk.h"
#include "Engine/Ui/Label.h"

namespace Engine {
namespace {

bool Covers(const Graphic& graphic, Vec2 point) {
    const RectTransform& transform = graphic.GetRectTransform();
    // Only x and y count: a rectangle may be turned like a card, or have a scale of 0 in z.
    const glm::mat2 axes(transform.LocalToWorld());
    // A rectangle scaled to nothing or turned edge-on has a determinant of 0 and no inverse, so it
    // covers no point.
    if (!std::isnormal(glm::determinant(axes))) return false;
    const Rect rect = transform.LocalRect();
    // The padding widens each side: a width of 100 with a padding of 10 becomes 120.
    const Rect padded{rect.min - graphic.pointerPadding, rect.size + 2 * graphic.pointerPadding};
    return padded.Contains(glm::inverse(axes) * (point - Vec2(transform.Position())));
}

Rect WholeScreen() {
    return {Vec2(0), Screen::Size()};
}

}  // namespace

Ref<Graphic> Ui::TopmostAt(Vec2 point) {
    Graphic* topmost = nullptr;
    VisitScreenGraphics([&](Graphic& graphic, const Surroundings& surroundings) {
        if (!graphic.acceptsPointer || !surroundings.blocksPointer) return;
        // Later graphics lie in front, so the last match replaces earlier ones.
        if (surroundings.clip.value_or(WholeScreen()).Contains(point) && Covers(graphic, point)) topmost = &graphic;
    });
    return topmost;
}

Rect Ui::ScreenRect(const RectTransform& rect) {
    const Rect local = rect.LocalRect();
    const Mat4& matrix = rect.LocalToWorld();
    // Adds up how far both turned sides reach along x and y: 100 by 50, turned a quarter, gives 50
    // by 100.
    const Vec2 size = glm::abs(Vec2(matrix[0]) * local.size.x) + glm::abs(Vec2(matrix[1]) * local.size.y);
    return {Vec2(rect.ToWorld(Vec3(local.Center(), 0))) - size / 2.f, size};
}

std::vector<Ref<Label>> Ui::VisibleLabels() {
    std::vector<Ref<Label>> labels;
    VisitScreenGraphics([&](Graphic& graphic, const Surroundings& surroundings) {
        auto* label = dynamic_cast<Label*>(&graphic);
        if (!label || label->text.empty() || label->color.a <= 0) return;
        const Rect view = surroundings.clip.value_or(WholeScreen());
        if (!Intersection(view, ScreenRect(label->GetRectTransform())).IsEmpty()) labels.emplace_back(label);
    });
    return labels;
}

std::vector<Ref<Button>> Ui::ReachableButtons() {
    std::vector<Ref<Button>> buttons;
    VisitScreenGraphics([&](Graphic& graphic, const Surroundings&) {
        const Ref<Button> button = graphic.Object().GetInParents<Button>();
        // Several graphics may belong to one button, which is listed once.
        if (button && button->IsUsable() && std::ranges::count(buttons, button) == 0) buttons.push_back(button);
    });
    std::erase_if(buttons, [](const Ref<Button>& button) {
        const Ref<Graphic> hit = TopmostAt(ScreenCenter(button->GetRectTransform()));
        // The nearest widget above the hit must be this button; another control inside it or in
        // front of it takes the press.
        return !hit || hit->Object().GetInParents<Widget>().Get() != button.Get();
    });
    return buttons;
}

}  // namespace Engine
