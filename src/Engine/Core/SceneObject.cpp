#include "Engine/Core/SceneObject.h"

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/World.h"
#include "Engine/Scenes/SceneList.h"

namespace Engine {
namespace {

void AppendSubtree(SceneObject& object, Inactive inactive, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (int index = 0; index < object.ChildCount(); ++index) {
        SceneObject& child = object.Child(index);
        if (inactive == Inactive::Include || child.IsActiveSelf()) AppendSubtree(child, inactive, objects);
    }
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {
    Attach(TypeOf<Transform>());
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    if (parent && parent->Get<RectTransform>()) object->Attach(TypeOf<RectTransform>());
    return Place(std::move(object), parent);
}

Ref<SceneObject> SceneObject::Find(std::string_view name) {
    for (const SceneObject* root : Scenes().AllRoots()) {
        if (!root->activeInScene) continue;
        for (SceneObject* object : root->Subtree(Inactive::Skip)) {
            if (object->name == name) return object;
        }
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    World::Current().GetLifecycle().Refresh(*this);
}

Transform& SceneObject::GetTransform() const {
    return static_cast<Transform&>(*components.front());
}

RectTransform& SceneObject::GetRectTransform() const {
    RectTransform* rect = GetTransform().AsRect();
    if (!rect) throw InvalidOperationError(Path() + " has no RectTransform");
    return *rect;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(child.get());
    return snapshot;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &SceneObject::name);
    return found == children.end() ? nullptr : found->get();
}

int SceneObject::SiblingIndex() const {
    if (!parent && !scene) return 0;
    const auto& siblings = parent ? parent->children : scene->roots;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent) {
    if (dying) return;
    if (!scene || (newParent && (!newParent->scene || newParent->dying))) {
        throw InvalidOperationError(Path() + " can only move within the loaded scenes");
    }
    for (const SceneObject* ancestor = newParent.Get(); ancestor; ancestor = ancestor->parent) {
        if (ancestor == this) throw InvalidOperationError(Path() + " cannot become its own descendant");
    }
    Scene& home = *scene;
    newParent ? newParent->Adopt(Detach()) : home.Adopt(Detach());
    World::Current().GetLifecycle().Refresh(*this);
}

void SceneObject::KeepAcrossLoads() {
    if (!scene || dying) return;
    Scenes().Kept().Adopt(Detach());
    World::Current().GetLifecycle().Refresh(*this);
}

Component& SceneObject::Add(const TypeInfo& type) {
    if (type.isTransform) throw InvalidOperationError(Path() + " already has a transform");
    Component& component = Attach(type);
    if (scene) World::Current().GetLifecycle().Introduce(component);
    return component;
}

std::vector<SceneObject*> SceneObject::Subtree(Inactive inactive) const {
    std::vector<SceneObject*> objects;
    AppendSubtree(components.front()->Object(), inactive, objects);
    return objects;
}

void SceneObject::Send(std::string_view method) {
    Deliver(method, false);
}

void SceneObject::SendToSelfAndAncestors(std::string_view method) {
    Deliver(method, true);
}

void SceneObject::Deliver(std::string_view method, bool toAncestors) {
    std::vector<std::pair<Ref<Component>, const MethodInfo*>> receivers;
    for (const SceneObject* object = this; object; object = toAncestors ? object->parent : nullptr) {
        for (const auto& component : object->components) {
            if (const MethodInfo* found = component->GetType().FindMethod(method, {})) {
                receivers.emplace_back(component.get(), found);
            }
        }
    }
    if (receivers.empty()) Log::Error("{}: the message {} has no receiver", Path(), method);
    for (const auto& receiver : receivers) {
        if (receiver.first) Guarded(receiver.first, [&] { receiver.second->Call(receiver.first.Get(), {}); });
    }
}

Ref<SceneObject> SceneObject::Instantiate(const Ref<SceneObject>& copyParent) const {
    CopyMap map;
    auto copy = CopyStructure(map);
    copy->name += "(Clone)";
    // Fields come second, when everything that they may refer to exists.
    for (const SceneObject* object : Subtree(Inactive::Include)) {
        for (const auto& component : object->components) {
            component->GetType().CopyFields(component.get(), map.Translate(component.get()), map);
        }
    }
    return Place(std::move(copy), copyParent);
}

std::unique_ptr<SceneObject> SceneObject::CopyStructure(CopyMap& map) const {
    auto copy = std::make_unique<SceneObject>(name);
    copy->tag = tag;
    copy->layer = layer;
    copy->activeSelf = activeSelf;
    map.Add(*this, *copy);
    for (const auto& component : components) map.Add(*component, copy->Attach(component->GetType()));
    for (const auto& child : children) copy->Adopt(child->CopyStructure(map));
    return copy;
}

Ref<SceneObject> SceneObject::Place(std::unique_ptr<SceneObject> object, const Ref<SceneObject>& parent) {
    SceneObject& placed = parent ? parent->Adopt(std::move(object)) : Scenes().Home().Adopt(std::move(object));
    Ref<SceneObject> handle = &placed;
    if (placed.scene) World::Current().GetLifecycle().Introduce({&placed});
    return handle;
}

void SceneObject::Destroy() {
    if (scene) World::Current().GetLifecycle().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    if (scene) World::Current().GetLifecycle().Destroy({this});
}

Component& SceneObject::Attach(const TypeInfo& type) {
    auto component = type.create();
    component->object = this;
    component->typeInfo = &type;
    if (type.isTransform && !components.empty()) return *(components.front() = std::move(component));
    return *components.emplace_back(std::move(component));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    child->SetScene(scene);
    child->GetTransform().Invalidate();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent ? parent->children : scene->roots;
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    GetTransform().Invalidate();
    return self;
}

void SceneObject::SetScene(Scene* value) {
    if (scene == value) return;
    scene = value;
    for (const auto& child : children) child->SetScene(value);
}

}  // namespace Engine
