/*
 * Clears a transform's children, choosing by play mode between deferred and immediate destruction.
 */
#include "OrvikUtils/Utils/TransformUtils.h"

#include "Engine/Core/World.h"
#include "Engine/Engine.h"
#include "Engine/Ports/Device.h"

using namespace Engine;

void Orvik::Utils::TransformUtils::DestroyAndDetachChildren(Transform& tr) {
    const bool isPlaying = Port<Device>().IsPlaying();
    for (const auto& child : tr.Object().Children()) {
        // The steps of one child may destroy another.
        if (!child) continue;
        if (isPlaying) {
            child->Destroy();
            // Destroy alone would leave the child in place until the frame ends.
            child->SetParent(nullptr);
        } else {
            child->DestroyNow();
        }
    }
}
