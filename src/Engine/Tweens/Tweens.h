#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vectors.h"
#include "Engine/Tweens/Tween.h"

namespace Engine {

class AudioSource;
class CanvasGroup;
class Graphic;
class Image;
class Material;
class RectTransform;
class Transform;

// A tween of one value toward an end. It starts from the value it finds when it first moves, after its delay.
// T is float, Vec2, Vec3, Quat or Color.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // Neither function is called once the target is gone, so both may refer to it directly.
    ValueTween(const Tracked& target, Getter get, Setter set, T end, float seconds);

    // Starts from this value instead, which is set at once.
    Tween From(T start) const;

private:
    struct Span;

    ValueTween(const Tracked& target, const std::shared_ptr<Span>& span, float seconds);

    std::weak_ptr<Span> span;
};

// Builds tweens. The first argument is the target: the tween dies with it, and Kill finds the tween by it.
namespace Tweens {

// Any value through its setter, as in Value<float>(*this, 0, 1, seconds, setter). The start is set at once.
template <class T>
Tween Value(const Tracked& target, T start, T end, float seconds, typename ValueTween<T>::Setter set) {
    return ValueTween<T>(target, {}, std::move(set), end, seconds).From(start);
}

ValueTween<Vec3> Move(Transform& transform, Vec3 position, float seconds);
ValueTween<float> MoveX(Transform& transform, float x, float seconds);
ValueTween<float> MoveY(Transform& transform, float y, float seconds);
ValueTween<Vec3> MoveLocal(Transform& transform, Vec3 position, float seconds);
ValueTween<float> MoveLocalX(Transform& transform, float x, float seconds);
ValueTween<float> MoveLocalY(Transform& transform, float y, float seconds);
ValueTween<Vec2> MoveAnchored(RectTransform& rect, Vec2 position, float seconds);

ValueTween<Vec3> Scale(Transform& transform, Vec3 scale, float seconds);
ValueTween<float> ScaleY(Transform& transform, float y, float seconds);

// These two turn the shortest way.
ValueTween<Quat> Rotate(Transform& transform, Quat rotation, float seconds);
ValueTween<Quat> RotateLocal(Transform& transform, Quat rotation, float seconds);
// Adds Euler angles, of any size, about the object's own axes.
Tween RotateBy(Transform& transform, Vec3 degrees, float seconds);
// Swings to either side in turn, `vibrato` times a second, fading out from `degrees`. Overlapping shakes add up, and
// the last leaves the rotation as the first found it.
Tween ShakeRotation(Transform& transform, float seconds, float degrees, int vibrato);

ValueTween<float> Fade(CanvasGroup& group, float alpha, float seconds);
// Leaves red, green and blue to others.
ValueTween<float> Fade(Graphic& graphic, float alpha, float seconds);
ValueTween<Color> Recolor(Graphic& graphic, Color color, float seconds);
ValueTween<float> Fill(Image& image, float amount, float seconds);
ValueTween<float> Volume(AudioSource& source, float volume, float seconds);
// A material belongs to no scene, so the target is whatever shows it.
ValueTween<float> MaterialFloat(const Tracked& target, const std::shared_ptr<Material>& material,
                                const std::string& name, float value, float seconds);

// Kills every tween of this target, and every sequence that holds one, without completing them.
void Kill(const Tracked& target);
// How many tweens and sequences exist, for finding leaks.
int LiveCount();

}  // namespace Tweens
}  // namespace Engine
