#pragma once

#include "Engine/Engine.h"

class UIFade;

// A chapter is left once: whoever claims the way out first gets it, and the run loop then stands still.
namespace ChapterExit {

// False when somebody is already leaving. The claim lasts as long as the scene of `leaver`.
[[nodiscard]] bool Claim(const Engine::Component& leaver);
bool IsClaimed();

// Activates a black panel, fades it in and then loads the scene; without one the scene loads at once. The wait runs
// on the panel, so it does not matter what becomes of the caller.
void FadeAndLoad(const std::string& sceneName, const Ref<UIFade>& blackPanelFade, float seconds);

}  // namespace ChapterExit
