#pragma once

#include <memory>

#include "Engine/Ui/Graphic.h"

namespace Engine {

class Texture;

// A texture stretched over the rectangle, or a plain rectangle of its colour when it has none.
class RawImage final : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    void Paint(Painter& painter) const override;

    std::shared_ptr<Texture> texture;
};

}  // namespace Engine
