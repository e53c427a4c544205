find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(yaml-cpp REQUIRED)
pkg_check_modules(TextLibraries REQUIRED IMPORTED_TARGET freetype2 harfbuzz icu-uc icu-i18n)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer vorbisfile libmpg123 glesv2 spng libjpeg)
pkg_check_modules(HttpLibraries REQUIRED IMPORTED_TARGET libcurl>=7.87)
pkg_check_modules(VideoLibraries REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswresample libswscale)

# A precompiled header is only used under the very flags it was made with, and these add nothing that we need.
set_target_properties(PkgConfig::TextLibraries PkgConfig::PlatformLibraries PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# The headers that nearly every file includes, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Common.cpp CONTENT "")
add_library(lumenfold_common STATIC ${PROJECT_BINARY_DIR}/Common.cpp)
include_folder_of(Engine engine_headers)
target_include_directories(lumenfold_common PRIVATE ${engine_headers})
target_link_libraries(lumenfold_common PUBLIC fmt::fmt glm::glm)
set(common_headers
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <random> <set> <span> <string>
    <typeindex> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <Engine/Core/RectTransform.h> <Engine/Core/SceneObject.h> <Engine/Core/World.h>)
target_precompile_headers(lumenfold_common PRIVATE ${common_headers})
