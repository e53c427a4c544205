#pragma once

#include "Engine/Engine.h"

// Replaces the Lora font of the label on its own object by a dyslexia-friendly one.
class TextPropertisUpdater : public Engine::Component {
public:
    void SetDyslexicFont() const;

    template <class T>
    bool HasComponent() const {
        return static_cast<bool>(Object().Get<T>());
    }

protected:
    void OnStart() override;
};
