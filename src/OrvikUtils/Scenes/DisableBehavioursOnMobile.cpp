/*
 * Disables the components in `targets` once, at creation; empty references are skipped, and
 * nothing here enables them again.
 */
#include "OrvikUtils/Scenes/DisableBehavioursOnMobile.h"

using namespace Engine;

namespace Orvik::Scenes {

void DisableBehavioursOnMobile::Describe(Type<DisableBehavioursOnMobile>& type) {
    type.Field("targets", &DisableBehavioursOnMobile::targets);
}

void DisableBehavioursOnMobile::OnCreate() {
    for (const auto& target : targets) {
        if (target) target->SetEnabled(false);
    }
}

}  // namespace Orvik::Scenes
