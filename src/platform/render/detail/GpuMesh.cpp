/*
 * Puts meshes on the GPU, each as a vertex array with one vertex and one index buffer, and draws
 * ranges of their indices. Shared converts a Mesh once and remembers it by address without owning
 * it, so the copy lives as long as somebody who shows it.
 */
#include "platform/render/detail/GpuMesh.h"

namespace Platform {

// Up to 65535 vertices the highest index is 65534, which fits into 16 bits and halves the index
// buffer.
GpuMesh::GpuMesh(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices)
    : array(Gl::MakeVertexArray()), narrow(vertices.size() <= std::numeric_limits<std::uint16_t>::max()) {
    vertexBuffer.Fill(vertices, GL_STATIC_DRAW);
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(GpuVertex), offsetof(GpuVertex, Position));
    Gl::SetAttribute(1, 4, GL_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, Normal));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, Tint));
    Gl::SetAttribute(3, 2, GL_FLOAT, sizeof(GpuVertex), offsetof(GpuVertex, Uv));
    if (narrow) {
        indexBuffer.Fill(std::vector<std::uint16_t>(indices.begin(), indices.end()), GL_STATIC_DRAW);
    } else {
        indexBuffer.Fill(indices, GL_STATIC_DRAW);
    }
}

std::shared_ptr<GpuMesh> GpuMesh::Shared(const Mesh& mesh) {
    static std::unordered_map<const Mesh*, std::weak_ptr<GpuMesh>> known;
    if (std::shared_ptr<GpuMesh> found = known[&mesh].lock(); found && *found) return found;
    // The lookup above adds an empty entry for a new mesh, which goes here with the expired ones.
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });

    std::vector<GpuVertex> vertices(mesh.Positions.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = GpuVertex::Of(mesh, i, mesh.Positions[i], mesh.Normals.empty() ? Up : mesh.Normals[i]);
    auto made = std::make_shared<GpuMesh>(vertices, mesh.Indices);
    made->shared = true;
    known[&mesh] = made;
    return made;
}

void GpuMesh::Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    // Callers count in indices and GL in bytes: index 6 is byte 12 if narrow, else 24.
    const size_t offset = firstIndex * (narrow ? sizeof(std::uint16_t) : sizeof(std::uint32_t));
    glBindVertexArray(*array);
    glDrawElements(GL_TRIANGLES, indexCount, narrow ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));
}

}  // namespace Platform
