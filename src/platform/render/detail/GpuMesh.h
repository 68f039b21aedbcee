#pragma once

#include "platform/content/Model.h"
#include "platform/render/detail/Gl.h"

namespace Platform {

/// The one layout of every mesh, so that no driver has to compile a shader again for another.
struct GpuVertex {
    Vec3 Position;
    glm::i8vec4 Normal;
    glm::u8vec4 Tint;
    Vec2 Uv;

    /// A mesh's vertex, moved. The normal may have any length.
    static GpuVertex Of(const Mesh& mesh, size_t index, Vec3 position, Vec3 normal) {
        // The shader gives it its length back; this spends all of the bits on its direction.
        const float longest = std::max({std::abs(normal.x), std::abs(normal.y), std::abs(normal.z), 1e-20f});
        return {position, glm::i8vec4(normal * (127 / longest), 0),
                mesh.Colors.empty() ? glm::u8vec4(255) : mesh.Colors[index],
                mesh.Uvs.empty() ? Vec2() : mesh.Uvs[index]};
    }
};

class GpuMesh {
public:
    GpuMesh(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices);

    /// One copy for all who show the mesh as it is. They must keep the mesh alive.
    static std::shared_ptr<GpuMesh> Shared(const Mesh& mesh);
    bool IsShared() const { return shared; }

    /// False once its context has gone.
    explicit operator bool() const { return static_cast<bool>(array); }

    /// With as many vertices as before.
    void Replace(std::span<const GpuVertex> vertices) { vertexBuffer.Fill(vertices); }

    void Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const;

private:
    GpuName array;
    Gl::Buffer vertexBuffer;
    Gl::Buffer indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
    bool narrow;  ///< 16-bit indices
    bool shared = false;
};

}  // namespace Platform
