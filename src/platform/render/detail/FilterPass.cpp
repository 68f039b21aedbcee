#include "platform/render/detail/FilterPass.h"

namespace Platform {

void FilterPass::Draw(const ScreenPass& pass, GLuint source, Rect area) {
    Gl::Program& program = programs[pass.Filter];
    if (!program) program = Gl::Program(*pass.Filter);
    program.Use();
    Gl::Set(program.Location("SourceArea"), Vec4(area.Position, area.Size));
    for (const auto& [name, value] : pass.Values) Gl::Set(program.Location(name.c_str()), value);
    glBindTexture(GL_TEXTURE_2D, source);
    glBindVertexArray(*noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Platform
