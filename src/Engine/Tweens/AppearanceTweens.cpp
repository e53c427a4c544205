/*
 * Builds tweens for opacity, colour, fill, volume and material values. Each function joins a
 * getter and a setter for one value with a tracked object, an end value and a duration; plain
 * fields go through Field, while the others bind accessor methods.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"

namespace Engine {
namespace {

// Both lambdas hold a reference to `field`, so it must be part of `owner` or live at least as
// long.
template <class T>
ValueTween<T> Field(const Tracked& owner, T& field, T end, float seconds) {
    return {owner, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds};
}

}  // namespace

ValueTween<float> Tweens::Fade(CanvasGroup& group, float alpha, float seconds) {
    return Field(group, group.alpha, alpha, seconds);
}

ValueTween<float> Tweens::Fade(Graphic& graphic, float alpha, float seconds) {
    return Field(graphic, graphic.color.a, alpha, seconds);
}

ValueTween<Color> Tweens::Recolor(Graphic& graphic, Color color, float seconds) {
    return Field(graphic, graphic.color, color, seconds);
}

ValueTween<float> Tweens::Fill(Image& image, float amount, float seconds) {
    return Field(image, image.fillAmount, amount, seconds);
}

ValueTween<float> Tweens::Volume(AudioSource& source, float volume, float seconds) {
    return {source, std::bind_front(&AudioSource::Volume, &source), std::bind_front(&AudioSource::SetVolume, &source),
            volume, seconds};
}

ValueTween<float> Tweens::MaterialFloat(const Tracked& target, const std::shared_ptr<Material>& material,
                                        const std::string& name, float value, float seconds) {
    if (!material) throw InvalidOperationError("there is no material to animate");
    // Each binding holds its own shared pointer and copy of the name, so the material lives as
    // long as the tween's accessors, whatever becomes of `target`.
    return {target, std::bind_front(&Material::GetFloat, material, name),
            std::bind_front(&Material::SetFloat, material, name), value, seconds};
}

}  // namespace Engine
