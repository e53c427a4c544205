/*
 * Colours a target graphic from a list index, a colour or HTML text. The index and text overloads
 * check their input and then call the colour overload, which alone tests and writes the target.
 */
#include "OrvikUtils/Graphik/ColorChanger.h"

#include "Engine/Ui/Graphic.h"

using namespace Engine;

namespace Orvik::Graphik {

void ColorChanger::Describe(Type<ColorChanger>& type) {
    // The casts choose among the three overloads, whose plain address would be ambiguous.
    type.Field("target", &ColorChanger::target)
        .Field("colors", &ColorChanger::colors)
        .Method("Change", static_cast<void (ColorChanger::*)(int)>(&ColorChanger::Change))
        .Method("Change", static_cast<void (ColorChanger::*)(Color)>(&ColorChanger::Change))
        .Method("Change", static_cast<void (ColorChanger::*)(const std::string&)>(&ColorChanger::Change));
}

void ColorChanger::Change(int index) {
    // With 3 colours, 0 to 2 pass, while -1 and 3 change nothing.
    if (index >= 0 && index < std::ssize(colors)) Change(colors[static_cast<std::size_t>(index)]);
}

void ColorChanger::Change(Color color) {
    if (target) target->color = color;
}

void ColorChanger::Change(const std::string& colorHex) {
    if (const auto color = Color::FromHtml(colorHex)) Change(*color);
}

}  // namespace Orvik::Graphik
