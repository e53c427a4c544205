#pragma once

#include <deque>

#include "Engine/Rendering/DrawList.h"

namespace Engine {

class Camera;
class SceneLight;

// Collects what one picture shows: the world through the main camera, and over it the screen's own layers.
class Frame {
public:
    struct Layer {
        DrawList list;
        int sortingOrder = 0;
        bool isOnScreen = false;
    };

    // A new list, in screen pixels. A higher sorting order is drawn later; ties go in the order of these calls.
    DrawList& OnScreen(int sortingOrder) { return AddLayer(sortingOrder, true); }
    // A new list for one thing in the world. Within a sorting order, what lies level is drawn from the lowest up, and
    // then all else from the farthest to the nearest.
    DrawList& InWorld(int sortingOrder = 0) { return AddLayer(sortingOrder, false); }

    // Forgets the last picture but keeps its memory.
    void Begin(const Camera* mainCamera, const SceneLight* sceneLight);
    // Either may be null.
    const Camera* GetCamera() const { return camera; }
    const SceneLight* Light() const { return light; }
    // False when a ball in the world is certain to be out of view.
    bool MaySee(Vec3 center, float radius) const;

    std::size_t LayerCount() const { return used; }
    const Layer& LayerAt(std::size_t index) const { return layers[index]; }

private:
    DrawList& AddLayer(int sortingOrder, bool isOnScreen);

    const Camera* camera = nullptr;
    const SceneLight* light = nullptr;
    std::vector<Vec4> viewPlanes;
    std::deque<Layer> layers;
    std::size_t used = 0;
};

// Something that adds to every picture, from Stage::Show until Stage::Hide or its death. The class must be Tracked.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(Frame& frame) = 0;
};

// The same as `matrix * Vec4(point, 1)`, which is not inlined and so took a quarter of the time spent on vertices.
inline Vec4 Apply(const Mat4& matrix, Vec3 point) {
    return matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3];
}

}  // namespace Engine
