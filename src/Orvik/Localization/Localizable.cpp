/*
 * Keeps the component's listener on its current manager, and writes the text whenever listening
 * begins.
 */
#include "Orvik/Localization/Localizable.h"

#include "Orvik/Localization/LocalizationManager.h"

namespace Orvik::Localization {

void Localizable::SetManager(LocalizationManager* value) {
    // Comes first because removal goes through the old pointer, which the next line overwrites.
    StopListening();
    manager = value;
    if (Object().IsActiveInScene()) Follow();
}

void Localizable::Follow() {
    if (manager) manager->onLocalize.AddListener(this, &Localizable::OnLocalize);
    Localize();
}

void Localizable::StopListening() {
    if (manager) manager->onLocalize.RemoveListener(this, &Localizable::OnLocalize);
}

}  // namespace Orvik::Localization
