#include "Scripts/Overlay/Overlay.h"

#include "Engine/Scenes/SceneList.h"
#include "Engine/Settings/Settings.h"

using namespace Engine;

void Overlay::Open(const std::string& id) const {
    Settings().SetString(settingKey, id);
    Settings().SetString(id, "seen");
    Settings().Save();
    Scenes().Load(sceneName, LoadMode::Additive);
}

std::string Overlay::IdToShow() const {
    return Settings().GetString(settingKey);
}

void Overlay::Close() const {
    Scenes().Unload(std::string_view(sceneName));
}
