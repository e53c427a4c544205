/*
 * Owns the root objects of one scene: Adopt takes a root in, and both listings give the roots in
 * the order they are stored.
 */
#include "Engine/Scenes/Scene.h"

namespace Engine {

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> snapshot;
    for (const auto& root : roots) snapshot.emplace_back(root.get());
    return snapshot;
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> root) {
    root->SetScene(this);
    return *roots.emplace_back(std::move(root));
}

void Scene::AppendRoots(std::vector<SceneObject*>& objects) const {
    for (const auto& root : roots) objects.push_back(root.get());
}

}  // namespace Engine
