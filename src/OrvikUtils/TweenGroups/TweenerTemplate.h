#pragma once

#include "OrvikUtils/TweenGroups/TweenGroupController.h"

namespace Orvik::TweenGroups {

// Gives other objects the tweeners and the group controller of its own.
class TweenerTemplate : public Engine::Component {
public:
    static void Describe(Engine::Type<TweenerTemplate>& type);

    const std::string& Name() const { return _name; }
    // Both are looked up once.
    const std::vector<Ref<ITweener>>& Tweeners();
    Ref<TweenGroupController> Controller();

    void InstantiateTemplate(const Ref<SceneObject>& target);

private:
    std::string _name;
    std::optional<std::vector<Ref<ITweener>>> _tweeners;
    std::optional<bool> hasController;
    Ref<TweenGroupController> _controller;
};

using TweenerTemplateEvent = Event<Ref<TweenerTemplate>>;

}  // namespace Orvik::TweenGroups
