#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/Data/Reader.h"

namespace Engine {

class Component;
class SceneObject;
struct LocatedContentError;

// Turns a scene or template file into objects that belong to no scene yet, so that a bad file changes nothing.
// The notation is explained in docs/scenes.md. Both entries throw a ContentError.
class TreeBuilder {
public:
    static std::vector<std::unique_ptr<SceneObject>> BuildScene(const Document& document);
    static std::unique_ptr<SceneObject> BuildTemplate(const std::string& name);

private:
    // Where a template was used, and where the template that holds that use was used in turn.
    struct Use {
        Reader name;
        const Use* outer;
    };

    struct Assignment {
        SceneObject* object;
        // Null for the transform, whose class is settled last.
        Component* component;
        Reader fields;
        // Null in the file that is being built.
        const Use* use;
    };

    std::unique_ptr<SceneObject> MakeObject(const Reader& description);
    void Apply(SceneObject& object, const Reader& description, const NameScope& scope);
    void ApplyTemplate(SceneObject& object, const std::string& name);
    static SceneObject& Overridden(const Reader& object, const Reader& change);
    void ApplyComponents(SceneObject& object, const Reader& entry);
    void ChooseTransforms(SceneObject& object, bool parentHasRect) const;
    // Every object is made: their transforms are chosen and their fields read.
    void Finish(NameScope& scope);
    // The error again, saying where each template on the way to it was used, the innermost first.
    [[noreturn]] static void FailWithin(const Use* use, const LocatedContentError& error);

    std::vector<Assignment> assignments;
    std::deque<Use> uses;
    const Use* currentUse = nullptr;
    std::deque<NameScope> templateScopes;
    std::vector<std::string> openTemplates;
    std::unordered_set<const SceneObject*> plainByChoice;
    int objectCount = 0;
};

}  // namespace Engine
