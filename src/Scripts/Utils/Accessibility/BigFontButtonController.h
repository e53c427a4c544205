#pragma once

#include <string>

#include "Engine/Engine.h"

// A button that opens a title and a text in the big-font reader. It hides itself unless the reader is switched on.
class BigFontButtonController : public Engine::Component {
public:
    static void Describe(Engine::Type<BigFontButtonController>& type);

    void OnBigFontButtonClicked() const;
    // Empty for no object.
    std::string GetTextFromObj(const Ref<SceneObject>& obj) const;

    template <class T>
    static bool HasComponent(const Ref<SceneObject>& obj) {
        return obj && obj->Get<T>();
    }

    Ref<SceneObject> titleObj;
    Ref<SceneObject> bodyObj;

protected:
    void OnStart() override;
};
