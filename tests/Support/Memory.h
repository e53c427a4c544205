#pragma once

#include <cstddef>

// What the process holds on its heap now, through whichever allocator it has.
std::size_t BytesInUse();

// From here on, the process can take no more than this much further address space. Only for a child of a death test,
// and not under the sanitizers, which reserve address space of their own.
void LimitGrowthTo(std::size_t bytes);

// The sanitizers reserve address space of their own, far beyond any bound.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool CanBoundAddressSpace = false;
#else
inline constexpr bool CanBoundAddressSpace = true;
#endif
