#pragma once

#include "Engine/Engine.h"

namespace Orvik::Scenes {

// Takes an object that only serves the editor out of the running game.
class DestroyEditorOnly final : public Engine::Component {
public:
    static void Describe(Engine::Type<DestroyEditorOnly>& type);

    // Throws unless the object is tagged "EditorOnly".
    void EnsureEditorOnly() const;
    void OnEdit() const { EnsureEditorOnly(); }

private:
    void OnCreate() override;
};

}  // namespace Orvik::Scenes
