#pragma once

#include <span>
#include <string_view>

namespace Engine {
class Label;
}

namespace Accessibility {

// A regular font, and the dyslexia-friendly one that takes its place.
struct FontSwap {
    enum class Also { Nothing, SetBold, Log };

    std::string_view font;
    std::string_view replacement;
    Also also = Also::Nothing;
};

// A label whose font is not in the map, by its exact name, stays as it is.
void SwapFont(Engine::Label& label, std::span<const FontSwap> map);

}  // namespace Accessibility
