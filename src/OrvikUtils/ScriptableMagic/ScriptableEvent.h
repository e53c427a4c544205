#pragma once

#include "Engine/Engine.h"

namespace Orvik::ScriptableMagic {

// An event that all who hold this asset share, in whichever scene they are.
class ScriptableEvent final : public Engine::Asset {
public:
    static constexpr Engine::AssetFiles Files{"assets", ".yaml"};
    static void Describe(Engine::Type<ScriptableEvent>& type) { type.Field("onRaise", &ScriptableEvent::onRaise); }

    Event<> onRaise;
};

}  // namespace Orvik::ScriptableMagic
