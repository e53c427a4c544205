/*
 * Ties OpenGL names to C++ lifetimes: a GlObject takes a name or has one generated, and deletes it
 * when destroyed, which needs the context to be current still. The aliases choose the deleting
 * function for each kind.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace Platform {

// Owns one object of the current OpenGL context.
template <void (*Release)(GLsizei, const GLuint*)>
class GlObject {
public:
    explicit GlObject(GLuint name) : name(name) {}
    explicit GlObject(void (*generate)(GLsizei, GLuint*)) { generate(1, &name); }
    // The source keeps 0, so just one of the two deletes the object.
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&&) = delete;
    ~GlObject() {
        if (name != 0) Release(1, &name);
    }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

// Gives a function that deletes one object by value the signature that GlObject expects.
template <void (*Release)(GLuint)>
void ReleaseOne(GLsizei /*count*/, const GLuint* name) {
    Release(*name);
}

using GlBuffer = GlObject<glDeleteBuffers>;
using GlFramebuffer = GlObject<glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glDeleteRenderbuffers>;
using GlTexture = GlObject<glDeleteTextures>;
using GlProgram = GlObject<ReleaseOne<glDeleteProgram>>;
using GlShader = GlObject<ReleaseOne<glDeleteShader>>;

inline void SetCapability(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

}  // namespace Platform
