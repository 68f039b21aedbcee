/*
 * Turns one shader source into a linked GL program. The source is compiled twice, with VERTEX or
 * FRAGMENT defined, and a failure at either stage or in linking throws an error with the driver's
 * log.
 */
#include "platform/render/detail/Program.h"

#include "platform/core/Text.h"

namespace Platform::Gl {
namespace {

template <auto GetNumber, auto GetLog>
void RequireSuccess(GLuint object, GLenum status, const Shader& shader) {
    GLint succeeded = GL_FALSE;
    GetNumber(object, status, &succeeded);
    if (succeeded) return;
    std::array<char, 2048> log{};
    GetLog(object, log.size(), nullptr, log.data());
    throw Error("{}: {}", shader.File, Trim(log.data()));
}

GpuName Compile(GLenum stage, const Shader& shader, std::string_view defines) {
    // GLSL wants #version first. The #line makes the driver's messages count from the start of the
    // shader's own source, however many defines precede it.
    const std::string source = fmt::format(
        "#version 300 es\nprecision highp float;\n{}\n{}\n#line 1\n{}",
        stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out" : "#define FRAGMENT\n#define VARYING in",
        defines, shader.Source);
    GpuName compiled(glCreateShader(stage), glDeleteShader);
    const char* text = source.c_str();
    glShaderSource(*compiled, 1, &text, nullptr);
    glCompileShader(*compiled);
    RequireSuccess<glGetShaderiv, glGetShaderInfoLog>(*compiled, GL_COMPILE_STATUS, shader);
    return compiled;
}

}  // namespace

Program::Program(const Shader& shader, std::string_view defines) : name(glCreateProgram(), glDeleteProgram) {
    // Each compiled shader is a temporary. GL puts off deleting a shader while it is attached to a
    // program, so linking still finds it.
    for (GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) glAttachShader(*name, *Compile(stage, shader, defines));
    glLinkProgram(*name);
    RequireSuccess<glGetProgramiv, glGetProgramInfoLog>(*name, GL_LINK_STATUS, shader);
}

}  // namespace Platform::Gl
