#pragma once

#include "Engine/Data/Type.h"

namespace Orvik::ScriptableMagic {

// One value that many components can share, as an asset.
template <class T>
class ScriptableWrapper : public Engine::Asset {
public:
    static constexpr Engine::AssetFiles Files{"values", ".yaml"};

    static void Describe(Engine::Type<ScriptableWrapper>& type) { type.Field("value", &ScriptableWrapper::value); }

    T value{};
};

}  // namespace Orvik::ScriptableMagic
