#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Data/Type.h"

namespace Engine {

class Scene;

inline constexpr int LayerCount = 32;

enum class Inactive { Skip, Include };

// A node of a scene or template: a name, a transform, components and children. It owns the last two.
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string name);

    // A new, active object under `parent`, or at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});
    // The first active object of that name in the loaded scenes, or among those kept across loads.
    static Ref<SceneObject> Find(std::string_view name);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string Path() const override;
    // Null for an object of a template.
    Scene* GetScene() const { return scene; }

    // The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    // It is part of a scene, and it and all its ancestors are switched on.
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool value);

    Transform& GetTransform() const;
    // Throws when the object has a plain transform.
    RectTransform& GetRectTransform() const;

    SceneObject* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws when there is no such child.
    SceneObject& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    // A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<SceneObject>> Children() const;
    // The first direct child of that name, active or not.
    Ref<SceneObject> FindChild(std::string_view childName) const;
    int SiblingIndex() const;
    // Keeps the local placement. Without a parent the object becomes a root of its scene.
    void SetParent(const Ref<SceneObject>& newParent);
    // Takes the object, as a root, out of the scene that would destroy it.
    void KeepAcrossLoads();

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The lookups take a component class or an interface, and go in hierarchy order.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    // Searches this object and its descendants.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        for (const SceneObject* object : Subtree(inactive)) object->Collect(found);
        return found;
    }

    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* object : Subtree(inactive)) {
            if (auto found = object->Get<T>()) return found;
        }
        return nullptr;
    }

    // Searches this object and its ancestors.
    template <class T>
    Ref<T> GetInParents() const {
        if (auto found = Get<T>()) return found;
        return parent ? parent->GetInParents<T>() : nullptr;
    }

    // On an active object the new component is injected, created and enabled before this returns.
    Component& Add(const TypeInfo& type);
    template <class T>
    Ref<T> Add() {
        return &static_cast<T&>(Add(TypeOf<T>()));
    }
    template <class T>
    Ref<T> GetOrAdd() {
        auto found = Get<T>();
        return found ? found : Add<T>();
    }

    // This object and its descendants, depth first. Skipping leaves out the descendants that are switched off.
    std::vector<SceneObject*> Subtree(Inactive inactive) const;

    // Call the described method of that name on every component that has it; an error is logged when none has.
    void Send(std::string_view method);
    void SendToSelfAndAncestors(std::string_view method);

    // A copy of this object and all below it, named after it plus "(Clone)". References to objects inside the copied
    // tree point into the copy. Without a parent it goes to the root of the active scene.
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& copyParent = {}) const;

    // The object lives on until the end of the frame.
    void Destroy();
    // Its references read as null at once; its memory still lasts until the end of the frame.
    void DestroyNow();

    std::string tag;
    int layer = 0;

private:
    friend class Lifecycle;
    friend class Scene;
    friend class TreeBuilder;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    // These change the tree and run no step. A transform type replaces the transform.
    Component& Attach(const TypeInfo& type);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void SetScene(Scene* value);

    static Ref<SceneObject> Place(std::unique_ptr<SceneObject> object, const Ref<SceneObject>& parent);
    std::unique_ptr<SceneObject> CopyStructure(CopyMap& map) const;
    void Deliver(std::string_view method, bool toAncestors);

    std::string name;
    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;  // the transform first
    std::vector<std::unique_ptr<SceneObject>> children;
    bool activeSelf = true;
    bool activeInScene = false;
    bool dying = false;
};

}  // namespace Engine
