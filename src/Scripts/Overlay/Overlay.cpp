/*
 * Stores the id before loading the overlay's scene, so that the scene finds it in the settings
 * when it asks what to show.
 */
#include "Scripts/Overlay/Overlay.h"

#include "Engine/Scenes/SceneList.h"
#include "Engine/Settings/Settings.h"

using namespace Engine;

SceneLoad Overlay::Open(const std::string& id) const {
    Settings().SetString(settingKey, id);
    Settings().SetString(id, "seen");
    Settings().Save();
    return Scenes().Load(sceneName, LoadMode::Additive);
}

std::string Overlay::IdToShow(const std::string& fallback) const {
    const std::string id = Settings().GetString(settingKey);
    return id.empty() ? fallback : id;
}

void Overlay::Close() const {
    Scenes().Unload(std::string_view(sceneName));
}
