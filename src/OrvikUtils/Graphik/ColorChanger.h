#pragma once

#include <string>
#include <vector>

#include "Engine/Engine.h"

namespace Engine {
class Graphic;
}  // namespace Engine

namespace Orvik::Graphik {

// Colours a graphic. Without a target, or given an index or text that is no colour, it does nothing.
class ColorChanger final : public Engine::Component {
public:
    static void Describe(Engine::Type<ColorChanger>& type);

    void Change(int index);
    void Change(Color color);
    void Change(const std::string& colorHex);

    Ref<Engine::Graphic> target;
    std::vector<Color> colors;
};

}  // namespace Orvik::Graphik
