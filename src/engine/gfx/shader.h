// A GL program built from resources/Shaders/<name>.vert and <name>.frag.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/gfx/gpu.h"

namespace Quenvarrith {

/// The sources leave out the version and precision lines, and give their attributes explicit locations.
class Shader {
public:
    /// Each of `defines` is defined in both stages.
    explicit Shader(std::string name, std::vector<std::string> defines = {});

    /// Compiles on first use; throws std::runtime_error with the compiler's words when that fails.
    void Use();

    /// Sets a uniform of the shader in use. One that the shader lacks is ignored.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vec2 value);
    void Set(const char* uniform, Vec3 value);
    void Set(const char* uniform, Color value);
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat4& value);
    void Set(const char* uniform, std::span<const glm::vec4> values);
    void Set(const char* uniform, std::span<const glm::mat4> values);

private:
    void Build();
    void Attach(unsigned stage, const char* extension);
    int Location(const char* uniform);

    std::string name;
    std::vector<std::string> defines;
    std::vector<std::pair<std::string, int>> locations;
    GpuObject program;
};

} // namespace Quenvarrith
