#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"

namespace Engine {

// A loaded scene. A Ref to it reads as null once it has been unloaded.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    // A snapshot, in the order of the file.
    std::vector<Ref<SceneObject>> Roots() const;

private:
    friend class SceneList;
    friend class SceneObject;

    SceneObject& Adopt(std::unique_ptr<SceneObject> root);
    void AppendRoots(std::vector<SceneObject*>& objects) const;

    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

}  // namespace Engine
