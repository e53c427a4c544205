/*
 * Adds a graphic to recolour to the range of two colours.
 */
#pragma once

#include "Engine/Ui/Graphic.h"
#include "Orvik/TweenGroups/Tweeners/RangeTweener.h"

namespace Orvik::TweenGroups::Tweeners {

// Changes the colour of its object's graphic.
class TweenerColor : public RangeTweener<Color> {
public:
    // Replaces the base's defaults of Value(0) and Value(1) with two colours.
    TweenerColor() : RangeTweener(Engine::White, {1, 0, 0, 1}) {}

private:
    Engine::Tween CreateTween() override;
    Engine::Graphic& CachedGraphic() { return Own(_cachedGraphic); }

    // Filled by the first tween built, and looked up again only when empty.
    Ref<Engine::Graphic> _cachedGraphic;
};

using TweenerColorEvent = Event<Ref<TweenerColor>>;

}  // namespace Orvik::TweenGroups::Tweeners
