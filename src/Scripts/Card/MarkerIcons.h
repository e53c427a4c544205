#pragma once

#include <string_view>

// The icons that float over cards are found again by the names of their copies.
namespace MarkerIcons {

inline constexpr std::string_view Generic = "GenericIcon(Clone)";
inline constexpr std::string_view Buff = "BuffIcon(Clone)";
inline constexpr std::string_view Exit = "ExitIcon(Clone)";
inline constexpr std::string_view Exclamation = "ExclamationIcon(Clone)";
inline constexpr std::string_view Door = "DoorIcon(Clone)";
inline constexpr std::string_view Skull = "SkullIcon(Clone)";

}  // namespace MarkerIcons
