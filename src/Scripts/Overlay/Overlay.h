#pragma once

#include <string>

#include "Engine/Scenes/SceneList.h"

// A scene that is shown over a chapter and unloads itself when it is done. The id of what it shows is handed over
// through the settings store.
struct Overlay {
    const char* sceneName;
    const char* settingKey;

    // Also marks the id as seen.
    Engine::SceneLoad Open(const std::string& id) const;
    // The fallback serves a scene that was loaded without being opened.
    std::string IdToShow(const std::string& fallback) const;
    void Close() const;
};

inline constexpr Overlay DialogueOverlay{"Dialogue", "DialogueToShow"};
inline constexpr Overlay TutorialOverlay{"Tutorial", "TutorialToShow"};
