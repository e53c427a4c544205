/*
 * Enabling records the objects that it hides, and disabling shows just the recorded ones again.
 */
#include "Scripts/Utils/LabelsVisibilityChanger.h"

using namespace Engine;

void LabelsVisibilityChanger::Describe(Type<LabelsVisibilityChanger>& type) {
    type.Field("objs", &LabelsVisibilityChanger::objs);
}

void LabelsVisibilityChanger::OnEnable() {
    currentObjs.clear();
    for (const auto& listed : objs) {
        // An object that is listed twice is recorded once, since it is already inactive at its
        // second turn.
        if (!listed || !listed->IsActiveSelf()) continue;
        currentObjs.push_back(listed);
        listed->SetActive(false);
    }
}

void LabelsVisibilityChanger::OnDisable() {
    // A copy, because what is shown again may enable this component.
    for (const auto& hidden : std::vector(currentObjs)) {
        if (hidden) hidden->SetActive(true);
    }
}
