/*
 * Chooses the shader program for a batch and builds it on first need. Use turns the batch's
 * features into a string of preprocessor definitions, which is both the key in the map and the
 * start of both shader sources. It leaves the program current for the draw that follows, and needs
 * a current OpenGL context.
 */
#include "Platform/Graphics/Shaders.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Platform {
namespace {

// The locations follow the order of Shaders::Attribute, so the two must change together. Positions
// pass through untransformed and must already be in clip space.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec4 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec2 cornerPattern;
layout(location = 3) in vec4 cornerTint;
out vec2 uv;
out vec2 patternUv;
out vec4 tint;

void main() {
    gl_Position = cornerPosition;
    uv = cornerUv;
    patternUv = cornerPattern;
    tint = cornerTint;
}
)";

// Colors are premultiplied, hence the glow times alpha. At a dissolvedShare of 0.5 the front lies
// at 0.42: a pattern value of 0.5 is (0.5 - 0.42) / 0.16 = 0.5 edges beyond it and glows, while
// 0.4 is discarded. At 1 the front reaches 1.0 and nothing is left.
constexpr const char* FragmentSource = R"(
precision highp float;
uniform sampler2D picture;
uniform sampler2D pattern;
uniform float dissolvedShare;
uniform vec3 edgeColor;
in vec2 uv;
in vec2 patternUv;
in vec4 tint;
out vec4 color;

void main() {
    color = vec4(1);
#ifdef TEXTURED
    // What is seen at a slant would get the mipmap of its shorter side, and look soft.
    const float Sharpening = -0.5;
    color = texture(picture, uv, Sharpening);
#endif
#ifdef TINTED
    color *= tint;
#endif
#ifdef DISSOLVING
    // The front starts a whole edge below the lowest value, so that the glow too begins from nothing.
    const float EdgeWidth = 0.16;
    float beyondFront = (texture(pattern, patternUv).r - mix(-EdgeWidth, 1.0, dissolvedShare)) / EdgeWidth;
    if (beyondFront <= 0.0) discard;
    vec3 glow = mix(mix(vec3(1), edgeColor, 0.5), edgeColor * 0.85, smoothstep(0.0, 0.55, beyondFront));
    color.rgb = mix(glow * color.a, color.rgb, smoothstep(0.45, 1.0, beyondFront));
    color *= smoothstep(0.0, 0.12, beyondFront);
#endif
}
)";

void Attach(GLuint program, GLenum kind, const std::string& definitions, const char* body) {
    const GlShader shader(glCreateShader(kind));
    // The version directive must come first, so the definitions follow it.
    const std::array pieces{"#version 300 es\n", definitions.c_str(), body};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

GlProgram Link(const std::string& definitions) {
    GlProgram program(glCreateProgram());
    Attach(program, GL_VERTEX_SHADER, definitions, VertexSource);
    Attach(program, GL_FRAGMENT_SHADER, definitions, FragmentSource);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("the graphics driver refuses a shader: ") + reason.data());
    }
    // glUniform1i writes to the program in use, which keeps the value, so once is enough. Where
    // the pattern is compiled out, the location is -1 and OpenGL ignores the call.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "pattern"), Shaders::PatternUnit);
    return program;
}

}  // namespace

void Shaders::Use(const Engine::Picture::Batch& batch) {
    const Engine::Picture::Style& style = batch.style;
    std::string definitions;
    if (style.texture) definitions += "#define TEXTURED\n";
    if (batch.isTinted) definitions += "#define TINTED\n";
    if (style.dissolvedShare > 0) definitions += "#define DISSOLVING\n";

    // Link runs before anything is stored, so after a throw the next such batch tries again.
    if (!programs.contains(definitions)) programs.emplace(definitions, Link(definitions));
    const GLuint program = programs.at(definitions);
    glUseProgram(program);
    if (style.dissolvedShare > 0) {
        glUniform1f(glGetUniformLocation(program, "dissolvedShare"), style.dissolvedShare);
        glUniform3f(glGetUniformLocation(program, "edgeColor"), style.edgeColor.r, style.edgeColor.g,
                    style.edgeColor.b);
    }
}

}  // namespace Platform
