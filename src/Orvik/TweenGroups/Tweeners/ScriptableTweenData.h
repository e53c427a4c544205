/*
 * Wraps a SerializedTweenData as an asset and answers each timing question from it. A tweener
 * holds the asset by shared pointer and prefers it to its own custom data.
 */
#pragma once

#include "Orvik/TweenGroups/Tweeners/SerializedTweenData.h"

namespace Orvik::TweenGroups::Tweeners {

// A timing that many tweeners share, as an asset.
class ScriptableTweenData final : public Engine::Asset, public ITweenData {
public:
    static constexpr Engine::AssetFiles Files{"tweens", ".yaml"};

    static void Describe(Engine::Type<ScriptableTweenData>& type) { type.Field("data", &ScriptableTweenData::data); }

    bool UseEasing() const override { return data.UseEasing(); }
    Engine::Ease Easing() const override { return data.Easing(); }
    const Engine::Curve& Curve() const override { return data.Curve(); }
    float DurationSeconds() const override { return data.DurationSeconds(); }
    int Loops() const override { return data.Loops(); }

    // A tweener reads the duration anew for a delay given as a share, but a tween already built
    // keeps its ease and loops until it is killed.
    SerializedTweenData data;
};

using ScriptableTweenDataEvent = Engine::Event<std::shared_ptr<ScriptableTweenData>>;

}  // namespace Orvik::TweenGroups::Tweeners
