#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Errors.h"

// Only an editor can do these; in the player each throws an InvalidOperationError.
namespace Orvik::Utils::AssetEditorUtils {

[[noreturn]] inline void RefuseOutsideEditor() {
    throw Engine::InvalidOperationError("this is an editor only method");
}

template <class T>
std::shared_ptr<T> CreateAsset(std::string_view /*name*/, std::string_view /*path*/) {
    RefuseOutsideEditor();
}

template <class T>
std::shared_ptr<T> CreateAssetAtSelection() {
    RefuseOutsideEditor();
}

template <class T>
std::shared_ptr<T> LoadAssetWithName(std::string_view /*name*/) {
    RefuseOutsideEditor();
}

}  // namespace Orvik::Utils::AssetEditorUtils
