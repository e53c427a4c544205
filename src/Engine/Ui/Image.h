#pragma once

#include <memory>

#include "Engine/Ui/Graphic.h"

namespace Engine {

class Sprite;

// A sprite, or a plain rectangle of its colour when it has none. A sprite with a border is nine-sliced.
class Image final : public Graphic {
public:
    // The side from which the image fills up, or Radial for clockwise from the top.
    enum class Fill { None, Left, Right, Bottom, Top, Radial };

    static void Describe(Type<Image>& type);

    void Paint(Painter& painter) const override;

    std::shared_ptr<Sprite> sprite;
    // Shows the whole sprite undistorted, as large as fits.
    bool keepAspect = false;
    // Units to a pixel of a nine-sliced sprite's border.
    float borderScale = 1;
    Fill fill = Fill::None;
    // The share that is shown, from 0 to 1, unless `fill` is None.
    float fillAmount = 1;
};

void ReadValue(const Reader& reader, Image::Fill& value);

}  // namespace Engine
