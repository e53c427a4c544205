#pragma once

#include <map>

#include "Engine/Rendering/Picture.h"
#include "Platform/Graphics/Gl.h"

namespace Platform {

// One program for each mix of texture, tint and dissolve, so that no pixel pays for what it does not use. Each is
// compiled when it is first needed.
class Shaders {
public:
    enum Attribute : GLuint { Position, Uv, Pattern, Tint };
    static constexpr GLint PatternUnit = 1;

    void Use(const Engine::Picture::Batch& batch);

private:
    // By the definitions that its source starts with.
    std::map<std::string, GlProgram> programs;
};

}  // namespace Platform
