#pragma once

#include "Engine/Engine.h"

class UIPlayerManager;

// What a collected item does for the player.
class ItemsEffectController : public Engine::Component {
public:
    static void Describe(Engine::Type<ItemsEffectController>& type);

    void PlayEffect(const std::string& cardId);

    Ref<UIPlayerManager> playerUI;
};
