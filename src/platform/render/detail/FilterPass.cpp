/*
 * Draws a picture through a filter shader, building each program on first use and keeping it.
 * Expected shaders gather in a list that only grows, and Rehearse moves an index along it, so a
 * later call takes up just the new ones.
 */
#include "platform/render/detail/FilterPass.h"

#include "platform/core/PerEngine.h"

namespace Platform {
namespace {

PerEngine<std::vector<Asset<Shader>>> expected;

}  // namespace

void FilterPass::Expect(const Asset<Shader>& filter) {
    if (filter && std::ranges::count(*expected, filter) == 0) expected->push_back(filter);
}

bool FilterPass::HasUnrehearsed() const {
    return rehearsed < expected->size();
}

void FilterPass::Rehearse(GLuint source) {
    while (HasUnrehearsed()) Guarded(nullptr, [&] { Draw({(*expected)[rehearsed++]}, source, {}); });
}

void FilterPass::Draw(const ScreenPass& pass, GLuint source, Rect area) {
    Gl::Program& program = programs[pass.Filter];
    if (!program) program = Gl::Program(*pass.Filter);
    program.Use();
    Gl::Set(program.Location("SourceArea"), Vec4(area.Position, area.Size));
    for (const auto& [name, value] : pass.Values) Gl::Set(program.Location(name.c_str()), value);
    glBindTexture(GL_TEXTURE_2D, source);
    glBindVertexArray(*noVertices);
    // No vertex data is supplied, so the shader must place the three corners itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Platform
