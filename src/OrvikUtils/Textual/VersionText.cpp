/*
 * Writes the version with a "v " before it into the label, at creation and on each `Refresh`. The
 * label is looked up on first use and then kept, so `Refresh` does not rely on `OnCreate` having
 * run.
 */
#include "OrvikUtils/Textual/VersionText.h"

#include "Engine/Core/World.h"
#include "Engine/Ports/Device.h"
#include "Engine/Ui/Label.h"

using namespace Engine;

namespace Orvik::Textual {

void VersionText::Describe(Type<VersionText>& type) {
    type.Field("log", &VersionText::log).Method("Refresh", &VersionText::Refresh);
}

const Ref<LegacyText>& VersionText::UIText() {
    if (!_uiText) _uiText = Object().Get<LegacyText>();
    return _uiText;
}

void VersionText::Refresh() {
    UIText()->text = "v " + Port<Device>().Version();
}

void VersionText::OnCreate() {
    if (log) Log::Info("Application.version: {}", Port<Device>().Version());
    Refresh();
}

}  // namespace Orvik::Textual
