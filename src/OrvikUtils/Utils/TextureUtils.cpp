/*
 * Resamples a texture to a new size, working out the height from the width when the proportions
 * are to be kept.
 */
#include "OrvikUtils/Utils/TextureUtils.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Rendering/Texture.h"

using namespace Engine;

namespace Orvik::Utils::TextureUtils {

std::shared_ptr<Texture> Resize(Texture& source, int newWidth, int newHeight) {
    if (source.Width() < 1 || source.Height() < 1) {
        Log::Error("a texture of no size cannot be resized");
        return nullptr;
    }
    source.filter = TextureFilter::Point;
    std::shared_ptr<Texture> resized;
    // The result stays null unless the resampling completes and assigns it.
    Guarded({}, [&] { resized = source.Resampled(newWidth, newHeight); });
    return resized;
}

std::shared_ptr<Texture> ResizeWidthKeepingAspect(Texture& source, int targetWidth) {
    // A 300 by 200 texture at width 100 gives 66.67, cut to 66; the cast also keeps the product
    // from overflowing an int.
    const double height = static_cast<double>(targetWidth) * source.Height() / std::max(1, source.Width());
    return Resize(source, targetWidth, TruncateToInt(height));
}

}  // namespace Orvik::Utils::TextureUtils
