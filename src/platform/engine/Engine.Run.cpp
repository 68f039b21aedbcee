#include <chrono>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/FramePacer.h"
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

}  // namespace

bool Engine::Run() {
    FramePacer pacer(SteadySeconds());
    while (!Application::IsQuitRequested()) {
        if (Application::HasFocus()) {
            const FramePacer::Frame frame = pacer.Next(SteadySeconds());
            std::this_thread::sleep_for(std::chrono::duration<double>(frame.Wait));
            RunFrame(frame.Length);
        } else {
            if (Window::Current().AwaitEvents(PausedPoll)) RunFrame(RedrawLength);
            pacer = FramePacer(SteadySeconds());
        }
    }
    Application::Current().End();
    return Preferences::Save();
}

}  // namespace Platform
