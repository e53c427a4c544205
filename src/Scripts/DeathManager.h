#pragma once

#include "Scripts/UIManager/PanelFwd.h"

// Plays the wolf's blow on the pawn and brings up the death screen after it.
class DeathManager : public Engine::Component {
public:
    static void Describe(Engine::Type<DeathManager>& type);

    void PlayDeathAnim();
    void PlaySpecialDeathAnim();
    void PlayWolfArmAnim();
    void PlayPlayerDisappear();
    void CallUiMainManagerShowDeathScreen();
    void CallUiMainManagerShowSpecialDeathScreen();

    Ref<UIMainManager> uiMainManager;
    Ref<SceneObject> player;
    // Has the pawn's parent, since the arm takes over the pawn's local position.
    Ref<SceneObject> wolfArmContainer;
    std::shared_ptr<Engine::Template> wolfArmTemplate;
};
