#pragma once

#include <initializer_list>
#include <string_view>

#include "Engine/Engine.h"

// The icons that float over cards are found again by the names of their copies.
namespace MarkerIcons {

inline constexpr std::string_view Generic = "GenericIcon(Clone)";
inline constexpr std::string_view Buff = "BuffIcon(Clone)";
inline constexpr std::string_view Exit = "ExitIcon(Clone)";
inline constexpr std::string_view Exclamation = "ExclamationIcon(Clone)";
inline constexpr std::string_view Door = "DoorIcon(Clone)";
inline constexpr std::string_view Skull = "SkullIcon(Clone)";

// Destroys the card's first child of each name.
inline void Remove(const SceneObject& card, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (const auto icon = card.FindChild(name)) icon->Destroy();
    }
}

}  // namespace MarkerIcons
