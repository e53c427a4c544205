#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/Reader.h"

namespace Engine {

class Component;
class SceneObject;

// Turns a scene or template file into objects that belong to no scene yet, so that a bad file changes nothing.
// The notation is explained in docs/scenes.md. Both entries throw a ContentError.
class TreeBuilder {
public:
    static std::vector<std::unique_ptr<SceneObject>> BuildScene(const Document& document);
    static std::unique_ptr<SceneObject> BuildTemplate(const std::string& name);

private:
    struct Assignment {
        SceneObject* object;
        // Null for the transform, whose class is settled last.
        Component* component;
        Reader fields;
    };

    std::unique_ptr<SceneObject> MakeObject(const Reader& description);
    void Apply(SceneObject& object, const Reader& description, const NameScope& scope);
    void ApplyTemplate(SceneObject& object, const std::string& name);
    void ApplyComponents(SceneObject& object, const Reader& entry);
    void ChooseTransforms(SceneObject& object, bool parentHasRect) const;
    void Finish(const NameScope& roots);

    std::vector<Assignment> assignments;
    std::deque<NameScope> templateScopes;
    std::vector<std::string> openTemplates;
    std::vector<const SceneObject*> plainByChoice;
    int objectCount = 0;
};

}  // namespace Engine
