#include "platform/render/Renderer.h"
#include "playtest/Command.h"
#include "playtest/Playthrough.h"

namespace Playtest {
namespace {

using namespace Platform;

void Shot(Playthrough& play, const Line& line) {
    Renderer::Capture().WritePng(play.OutPath(line.Text(1)));
}

/// Reduced frames in rows, the first as things stand and each later one some frames on.
void Strip(Playthrough& play, const Line& line) {
    constexpr int MostFrames = 100, Gap = 2, Widest = 2000;  // the last two in pixels
    const int count = static_cast<int>(line.Number(2));
    if (count < 1 || count > MostFrames) throw ScriptError("a strip has 1 to {} frames", MostFrames);
    const int columns = CeilToInt(std::sqrt(static_cast<float>(count)));
    const glm::ivec2 grid(columns, (count + columns - 1) / columns);

    Picture strip;
    for (int i = 0; i < count; ++i) {
        if (i > 0) play.RunFrames(static_cast<int>(line.Number(3)));
        const Picture whole = Renderer::Capture();
        const Picture frame = whole.Reduced((whole.Size.x * columns + Widest - 1) / Widest);
        if (i == 0) strip = Picture((frame.Size + Gap) * grid - Gap, {0, 0, 0, 255});
        strip.Paste(frame, (frame.Size + Gap) * glm::ivec2(i % columns, i / columns));
    }
    strip.WritePng(play.OutPath(line.Text(1)));
}

constexpr Command Table[] = {
    {"shot FILE", Shot},
    {"strip FILE COUNT EVERY", Strip},
};

}  // namespace

std::span<const Command> PictureCommands() {
    return Table;
}

}  // namespace Playtest
