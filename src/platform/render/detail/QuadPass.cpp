/*
 * Draws groups of quads out of one vertex buffer that holds the whole list. Upload must come
 * first, as Draw only picks a range by the group's First and Count. The index pattern is the same
 * for every list, so it is rebuilt only when a list outgrows it.
 */
#include "platform/render/detail/QuadPass.h"

#include <bit>

#include "platform/render/Texture.h"

namespace Platform {
namespace {

constexpr std::array<std::uint32_t, 6> CornerOrder{0, 1, 2, 0, 2, 3};

}  // namespace

QuadPass::QuadPass(DrawCounts& counts) : array(Gl::MakeVertexArray()), counts(counts) {
    // An empty fill still creates and binds the buffer, which the attributes below need. Later
    // fills keep its name, so the vertex array stays valid.
    corners.Fill(std::span<const Quad>());
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(QuadCorner), offsetof(QuadCorner, Position));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(QuadCorner), offsetof(QuadCorner, Uv));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(QuadCorner), offsetof(QuadCorner, Tint));
}

void QuadPass::Upload(const DrawList& list) {
    if (list.Quads().empty()) return;
    // The index buffer joins the bound vertex array, so this one has to be bound before the fill.
    glBindVertexArray(*array);
    corners.Fill(list.Quads());
    if (list.Quads().size() <= indexedQuads) return;

    // Rounding up to a power of two makes rebuilds rare: 100 quads give indices for 128. Quad 2
    // gets 8, 9, 10, 8, 10, 11.
    indexedQuads = std::bit_ceil(list.Quads().size());
    std::vector<std::uint32_t> order;
    order.reserve(indexedQuads * CornerOrder.size());
    for (std::uint32_t quad = 0; quad < indexedQuads; ++quad)
        for (std::uint32_t corner : CornerOrder) order.push_back(quad * 4 + corner);
    indices.Fill(order, GL_STATIC_DRAW);
}

void QuadPass::Draw(const DrawList::QuadGroup& group) {
    const QuadLook& look = group.Look;
    const Compiled& compiled = !look.Picture ? plain : look.FieldSlope > 0 ? distanceField : textured;
    compiled.Program.Use();
    Gl::Set(compiled.LookLocation, Vec2(look.Glow, look.FieldSlope));
    if (look.Picture) look.Picture->Bind();
    glDisable(GL_CULL_FACE);
    glBindVertexArray(*array);
    glDrawElements(GL_TRIANGLES, group.Count * CornerOrder.size(), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(group.First * sizeof CornerOrder));
    counts.Triangles += group.Count * 2;
    ++counts.DrawCalls;
}

}  // namespace Platform
