#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FramePacer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"

namespace Platform {
namespace {

/// The longest that a signal goes unnoticed while the application is paused, in seconds.
constexpr double PausedPoll = 0.1;
/// The length of a frame that only brings the picture back. Not 0, because rates are divided by it.
constexpr double RedrawLength = 0.001;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// One line a frame, in milliseconds: when it started, since the last start, how long it counted as, the wait before
/// it, and its phases.
class FrameLog {
public:
    explicit FrameLog(const std::filesystem::path& path) {
        if (path.empty()) return;
        file.reset(std::fopen(path.c_str(), "w"));
        if (!file) {
            Log::Warning("cannot write the frame log {}", path.string());
            return;
        }
        fmt::print(file.get(),
                   "start interval length wait steps stepping updating drawing ending triangles shadow_triangles\n");
    }

    void Write(double start, double length, double wait) {
        if (!file) return;
        const World::FrameCost& cost = World::Current().LastFrameCost();
        constexpr double Ms = 1000;
        const DrawCounts& drawn = Renderer::LastFrame();
        fmt::print(file.get(), "{:.2f} {:.2f} {:.2f} {:.2f} {} {:.2f} {:.2f} {:.2f} {:.2f} {} {}\n",
                   (start - first) * Ms, (start - lastStart) * Ms, length * Ms, wait * Ms, cost.Steps,
                   cost.Stepping * Ms, cost.Updating * Ms, cost.Drawing * Ms, cost.Ending * Ms, drawn.Triangles,
                   drawn.ShadowTriangles);
        lastStart = start;
        // A few lines at a time, so that the log can be read while the game runs.
        constexpr std::int64_t FramesAWrite = 30;
        if (Time::FrameCount() % FramesAWrite == 0) std::fflush(file.get());
    }

private:
    struct Closer {
        void operator()(std::FILE* open) const { std::fclose(open); }
    };
    std::unique_ptr<std::FILE, Closer> file;
    double first = SteadySeconds();
    double lastStart = first;
};

}  // namespace

bool Engine::Run() {
    FrameLog log(frameLog);
    FramePacer pacer(SteadySeconds());
    while (!Application::IsQuitRequested()) {
        if (Application::HasFocus()) {
            const FramePacer::Frame frame = pacer.Next(SteadySeconds());
            std::this_thread::sleep_for(std::chrono::duration<double>(frame.Wait));
            const double start = SteadySeconds();
            RunFrame(frame.Length);
            log.Write(start, frame.Length, frame.Wait);
        } else {
            if (Window::Current().AwaitEvents(PausedPoll)) RunFrame(RedrawLength);
            pacer = FramePacer(SteadySeconds());
        }
    }
    Application::Current().End();
    return Preferences::Save();
}

}  // namespace Platform
