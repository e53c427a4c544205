/*
 * Gathers draw lists in reusable layers and tests balls against the six planes of the camera's
 * view.
 */
#include "Engine/Rendering/Frame.h"

#include <algorithm>

#include "Engine/Rendering/Camera.h"

namespace Engine {

void Frame::Begin(const Camera* mainCamera, const SceneLight* sceneLight) {
    camera = mainCamera;
    light = sceneLight;
    used = 0;
    viewPlanes.clear();
    if (!camera) return;
    const Mat4 rows = glm::transpose(camera->WorldToClip());
    for (int axis = 0; axis < 3; ++axis) {
        // A visible point has each clip coordinate between -w and w, which gives two planes per
        // axis. Unit normals make the dot product a distance that compares with a radius.
        for (const Vec4 plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            viewPlanes.push_back(plane / glm::length(Vec3(plane)));
        }
    }
}

bool Frame::MaySee(Vec3 center, float radius) const {
    const auto isInside = [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; };
    return camera && std::ranges::all_of(viewPlanes, isInside);
}

DrawList& Frame::AddLayer(int sortingOrder, bool isOnScreen) {
    // Growing a deque at its end leaves lists handed out earlier valid.
    if (used == layers.size()) layers.emplace_back();
    Layer& layer = layers[used++];
    layer.list.Clear();
    layer.sortingOrder = sortingOrder;
    layer.isOnScreen = isOnScreen;
    return layer.list;
}

}  // namespace Engine
