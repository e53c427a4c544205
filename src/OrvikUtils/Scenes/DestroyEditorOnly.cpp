/*
 * Removes its object at creation, but only after a check of the tag, which `OnEdit` runs as well.
 */
#include "OrvikUtils/Scenes/DestroyEditorOnly.h"

using namespace Engine;

namespace Orvik::Scenes {
namespace {

constexpr std::string_view EditorOnlyTag = "EditorOnly";

}  // namespace

void DestroyEditorOnly::Describe(Type<DestroyEditorOnly>& type) {
    type.Method("EnsureEditorOnly", &DestroyEditorOnly::EnsureEditorOnly).Method("OnEdit", &DestroyEditorOnly::OnEdit);
}

void DestroyEditorOnly::EnsureEditorOnly() const {
    if (Object().tag == EditorOnlyTag) return;
    throw InvalidOperationError(fmt::format("You have a {} component on {} that is not tagged {}", GetType().name,
                                            Object().Name(), EditorOnlyTag));
}

void DestroyEditorOnly::OnCreate() {
    // A wrong tag throws here, so `Destroy` is not reached and an object tagged otherwise stays.
    EnsureEditorOnly();
    Object().Destroy();
}

}  // namespace Orvik::Scenes
