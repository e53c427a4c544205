/*
 * Binds each engine port to the platform class that serves it, once for a played game and once for
 * a run with no display. CommonPorts binds what both share; PlayerPorts and HeadlessPorts then add
 * the sound output and the settings file, the two ports whose implementations they choose for
 * themselves.
 */
#include "App/Ports.h"

#include "App/Startup.h"
#include "Platform/Audio/MixerOutput.h"
#include "Platform/Graphics/GlGraphics.h"
#include "Platform/HeadlessPorts.h"
#include "Platform/ModuleHttp.h"
#include "Platform/ModuleVideo.h"
#include "Platform/PosixSettingsFile.h"
#include "Platform/SdlDevice.h"
#include "Platform/SystemClock.h"

using namespace Engine;
using namespace Platform;

namespace App {
namespace {

// The window is null for a headless run, and GlGraphics is then made without one. The culture goes
// to the device alone.
Services CommonPorts(const std::shared_ptr<Window>& window, const std::string& culture) {
    Services ports;
    ports.Bind<Graphics>(std::make_shared<GlGraphics>(window));
    ports.Bind<Device>(std::make_shared<SdlDevice>(ProductName, Version(), culture));
    ports.Bind<Clock>(std::make_shared<SystemClock>());
    ports.Bind<Http>(std::make_shared<ModuleHttp>());
    ports.Bind<Video>(std::make_shared<ModuleVideo>());
    return ports;
}

}  // namespace

Services PlayerPorts(const std::shared_ptr<Window>& window, std::shared_ptr<SettingsFile> settingsFile) {
    // The culture is asked of the device class with Italian and English as the choices, whereas
    // HeadlessPorts is told its language by the caller.
    Services ports = CommonPorts(window, SdlDevice::PreferredCulture({"it", "en"}));
    ports.Bind<AudioOutput>(std::make_shared<MixerOutput>());
    ports.Bind<SettingsFile>(std::move(settingsFile));
    return ports;
}

Services HeadlessPorts(const std::string& settingsFile, const std::string& language) {
    Services ports = CommonPorts(nullptr, language);
    ports.Bind<AudioOutput>(std::make_shared<SilentOutput>());
    if (settingsFile.empty()) {
        ports.Bind<SettingsFile>(std::make_shared<MemorySettingsFile>());
    } else {
        ports.Bind<SettingsFile>(std::make_shared<PosixSettingsFile>(settingsFile));
    }
    return ports;
}

}  // namespace App
