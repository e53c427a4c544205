#pragma once

// What this build is: a mobile player.
namespace Orvik::Utils::Const {

inline constexpr bool IsEditor = false;
inline constexpr bool IsWebgl = false;
inline constexpr bool IsMobile = true;

}  // namespace Orvik::Utils::Const
