#pragma once

namespace Engine {
class Transform;
}

namespace Orvik::Utils::TransformUtils {

// It has no children when this returns, although in play mode they live on until the end of the frame.
void DestroyAndDetachChildren(Engine::Transform& tr);

}  // namespace Orvik::Utils::TransformUtils
