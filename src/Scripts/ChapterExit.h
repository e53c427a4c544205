#pragma once

#include "Engine/Engine.h"

class UIFade;

// Sees to it that a chapter is left once, and that the way out, once taken, is followed to its end. It lives on an
// object of its own, so that hiding the panel that asked for it stops nothing.
class ChapterExit final : public Engine::Component {
public:
    static constexpr const char* TitleScene = "ChapterTitleScene";
    static constexpr const char* MenuScene = "MainMenu";

    // A way out has been taken. Ask before storing anything that belongs to another.
    static bool IsLeaving();
    // For a way out that loads its scene by itself. False when another was taken first.
    static bool Begin();
    // Covers the screen and then loads the scene, unless the chapter is being left already. Without a panel or a fade
    // the scene loads at once.
    static void FadeAndLoad(const Ref<SceneObject>& blackPanel, const Ref<UIFade>& fade, float seconds,
                            const std::string& sceneName);
    // Logs an error when either is missing.
    static void CheckCover(const Ref<SceneObject>& blackPanel, const Ref<UIFade>& fade);

private:
    Routine LoadAfter(float seconds, std::string sceneName);

    static inline Ref<ChapterExit> current;
};
