/*
 * Compiles and links a program when it is first used, then keeps it together with the locations of
 * its uniforms. `Use` has to come before `Set`, because it builds the program that names are
 * looked up in, and GL writes uniforms to the program in use. `Location` asks GL once for each
 * name and answers from its list after that.
 */
#include "engine/gfx/shader.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>

#include "engine/core/resources.h"

namespace Quenvarrith {

namespace {

template <class Reader>
std::string InfoLog(Reader read, GLuint object) {
    std::string text(4096, '\0');
    GLsizei length = 0;
    read(object, static_cast<GLsizei>(text.size()), &length, text.data());
    // The reported length leaves out the closing zero. A log longer than the buffer is cut.
    text.resize(length);
    return text;
}

} // namespace

Shader::Shader(std::string name, std::vector<std::string> defines)
    : name(std::move(name)), defines(std::move(defines)) {}

void Shader::Use() {
    if (!program.Exists()) {
        try {
            Build();
        } catch (...) {
            // A half-built program would pass for a finished one at the next `Use`. Released, it
            // is built again from the start.
            program.Release();
            throw;
        }
    }
    glUseProgram(program.Id());
}

void Shader::Build() {
    // Locations hold for one linked program only.
    locations.clear();
    program.Create(GpuObject::Kind::Program);
    Attach(GL_VERTEX_SHADER, ".vert");
    Attach(GL_FRAGMENT_SHADER, ".frag");
    glLinkProgram(program.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("The shader " + name +
                                 " does not link: " + InfoLog(glGetProgramInfoLog, program.Id()));
}

void Shader::Attach(unsigned stage, const char* extension) {
    const std::string path = "Shaders/" + name + extension;
    const std::optional<std::string> body = Resources::Read(path);
    if (!body)
        throw std::runtime_error(path + " is missing.");
    // GLSL wants the version before everything else, so the defines come after it.
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (const std::string& define : defines)
        source += "#define " + define + "\n";
    // Restarts the count, so that the compiler's messages give line numbers of the file itself.
    source += "#line 1\n" + *body;

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    const std::string complaints = compiled ? "" : InfoLog(glGetShaderInfoLog, shader);
    // Attached and marked for deletion before a failure is thrown, so that the shader goes with
    // the program that `Use` releases.
    glAttachShader(program.Id(), shader);
    glDeleteShader(shader); // It lives on until the program goes.
    if (!compiled)
        throw std::runtime_error(path + " does not compile: " + complaints);
}

int Shader::Location(const char* uniform) {
    for (const auto& [known, location] : locations)
        if (known == uniform)
            return location;
    // A uniform that the program lacks is remembered as -1, which GL skips without an error.
    return locations.emplace_back(uniform, glGetUniformLocation(program.Id(), uniform)).second;
}

// Also sets samplers, whose value is the number of a texture unit.
void Shader::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Shader::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(const char* uniform, Vec2 value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Shader::Set(const char* uniform, Vec3 value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Shader::Set(const char* uniform, Color value) {
    glUniform4f(Location(uniform), value.R, value.G, value.B, value.A);
}

void Shader::Set(const char* uniform, const glm::vec4& value) {
    Set(uniform, std::span(&value, 1));
}

void Shader::Set(const char* uniform, const glm::mat4& value) {
    Set(uniform, std::span(&value, 1));
}

void Shader::Set(const char* uniform, std::span<const glm::vec4> values) {
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), reinterpret_cast<const float*>(values.data()));
}

void Shader::Set(const char* uniform, std::span<const glm::mat4> values) {
    // glm stores matrices column by column, as GL reads them, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE,
                       reinterpret_cast<const float*>(values.data()));
}

} // namespace Quenvarrith
