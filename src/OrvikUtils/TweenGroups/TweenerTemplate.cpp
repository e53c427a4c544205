/*
 * Rebuilds its own object's tweeners and group controller on another object, by adding a component
 * of the same type for each and having it copy from the model.
 */
#include "OrvikUtils/TweenGroups/TweenerTemplate.h"

using namespace Engine;

namespace Orvik::TweenGroups {
namespace {

template <class T>
void AddCopy(SceneObject& target, const T& model) {
    // The runtime type, so a model held as an ITweener yields its concrete component.
    const TypeInfo& type = dynamic_cast<const Component&>(model).GetType();
    dynamic_cast<T&>(target.Add(type)).Copy(model);
}

}  // namespace

void TweenerTemplate::Describe(Type<TweenerTemplate>& type) {
    type.Field("_name", &TweenerTemplate::_name).Method("InstantiateTemplate", &TweenerTemplate::InstantiateTemplate);
}

const std::vector<Ref<ITweener>>& TweenerTemplate::Tweeners() {
    if (!_tweeners) _tweeners = Object().GetAll<ITweener>();
    return *_tweeners;
}

Ref<TweenGroupController> TweenerTemplate::Controller() {
    // A separate flag, since a null _controller alone could not tell a fruitless search from none
    // made yet.
    if (!hasController.has_value()) {
        _controller = Object().Get<TweenGroupController>();
        hasController = static_cast<bool>(_controller);
    }
    return _controller;
}

void TweenerTemplate::InstantiateTemplate(const Ref<SceneObject>& target) {
    for (const auto& tweener : Tweeners()) AddCopy(*target, *tweener);
    if (const auto controller = Controller()) AddCopy(*target, *controller);
}

}  // namespace Orvik::TweenGroups
