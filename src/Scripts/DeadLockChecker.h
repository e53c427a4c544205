#pragma once

#include "Engine/Engine.h"

class UIFade;

// Knows the one position from which the last chapter cannot be finished, and offers a restart from it.
class DeadLockChecker : public Engine::Component {
public:
    static void Describe(Engine::Type<DeadLockChecker>& type);

    void AddProcessedCard(const std::string& card) { processedCards.push_back(card); }
    void AddUnlockedPath(const std::string& unlockedPath) { unlockedPaths.push_back(unlockedPath); }
    bool IsDeadLock() const;
    void ShowDeadLockPanel() { deadLockPanelUI->SetActive(true); }
    void RestartCurrentLevel();

    Ref<SceneObject> deadLockPanelUI;
    Ref<SceneObject> blackPanel;
    Ref<UIFade> blackPanelFade;
    float fadeDuration = 1.5f;
    std::vector<std::string> processedCards;
    std::vector<std::string> unlockedPaths;
};
