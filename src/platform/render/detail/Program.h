#pragma once

#include "platform/render/Shader.h"
#include "platform/render/detail/Gl.h"

namespace Platform::Gl {

/// A shader, compiled. Samplers read unit 0 until they are set.
class Program {
public:
    Program() = default;
    /// `defines` is source that goes in front, such as "#define TEXTURED\n". An error names the file.
    explicit Program(const Shader& shader, std::string_view defines = {});
    explicit Program(std::string_view shaderName, std::string_view defines = {})
        : Program(*Content::Load<Shader>(shaderName), defines) {}

    explicit operator bool() const { return static_cast<bool>(name); }
    void Use() const { glUseProgram(*name); }
    GLuint Name() const { return *name; }

    /// For Set. A uniform that the shader lacks gives a location that Set ignores.
    int Location(const char* uniform) const { return glGetUniformLocation(*name, uniform); }

private:
    GpuName name;
};

// Set a uniform of the program in use.
inline void Set(int location, int value) {
    glUniform1i(location, value);
}
inline void Set(int location, float value) {
    glUniform1f(location, value);
}
inline void Set(int location, Vec2 value) {
    glUniform2fv(location, 1, &value.x);
}
inline void Set(int location, Vec4 value) {
    glUniform4fv(location, 1, &value.x);
}
inline void Set(int location, const Mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

}  // namespace Platform::Gl
