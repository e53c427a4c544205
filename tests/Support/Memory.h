#pragma once

#include <cstddef>

// What the process holds on its heap now, through whichever allocator it has.
std::size_t BytesInUse();
