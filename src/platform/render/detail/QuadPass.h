/*
 * Keeps three builds of one shader and the buffers that all quads share, to be filled once for a
 * list and then drawn from group by group.
 */
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/detail/Program.h"

namespace Platform {

/// Draws sprites, text, particles and ribbons.
class QuadPass {
public:
    explicit QuadPass(DrawCounts& counts);

    /// Before any of the list's groups is drawn.
    void Upload(const DrawList& list);
    void Draw(const DrawList::QuadGroup& group);

private:
    struct Compiled {
        explicit Compiled(std::string_view defines) : Program("Quads", defines) {}

        Gl::Program Program;
        // Must stay below Program, because members are initialised in this order and the location
        // is asked of the linked program.
        int LookLocation = Program.Location("Look");
    };

    Compiled plain{""};
    Compiled textured{"#define TEXTURED\n"};
    Compiled distanceField{"#define TEXTURED\n#define DISTANCE_FIELD\n"};
    GpuName array;
    Gl::Buffer corners;
    Gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    size_t indexedQuads = 0;
    DrawCounts& counts;
};

}  // namespace Platform
