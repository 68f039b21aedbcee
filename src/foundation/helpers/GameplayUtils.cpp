/*
 * Pauses and resumes game time together with the game's sound, and saves screenshots under names
 * made from their size and the local time.
 */
#include "foundation/helpers/GameplayUtils.h"

#include "city/audio/SoundManager.h"
#include "platform/render/Renderer.h"
#include "platform/system/Application.h"
#include "platform/system/Screen.h"
#include "platform/system/WallClock.h"

namespace Game {
namespace {

PerEngine<float> currentTimeScale(1);  ///< the one to resume with

/// "yyMMdd-hhmmss", on the 12-hour clock.
std::string TimeStamp() {
    const DateAndTime now = WallClock::Local(WallClock::Now());
    // The hour runs from 1 to 12: 0 gives 11 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 = 1.
    return fmt::format("{:02}{:02}{:02}-{:02}{:02}{:02}", now.Year % 100, now.Month, now.Day, (now.Hour + 11) % 12 + 1,
                       now.Minute, now.Second);
}

}  // namespace

void GameplayUtils::PauseGame() {
    // A second pause finds the scale at 0 and must not store it, or resuming would leave the game
    // stopped.
    if (Time::Scale() > 0) *currentTimeScale = Time::Scale();
    Time::SetScale(0);
    SoundManager::Instance()->SetGameSoundMuted(true);
}

void GameplayUtils::ResumeGame() {
    SoundManager::Instance()->SetGameSoundMuted(false);
    Time::SetScale(*currentTimeScale);
}

void GameplayUtils::PerformScreenshot(int superSize) {
    // The default of 0 means the plain screen size. A factor of 2 on a 1920x1080 screen puts
    // 3840x2160 in the name.
    const int factor = std::max(superSize, 1);
    const std::filesystem::path file =
        Application::DataFolder() /
        fmt::format("screen-{}x{}-{}.png", Screen::Width() * factor, Screen::Height() * factor, TimeStamp());
    Renderer::Capture(factor).WritePng(file);
    Log::Info("Screenshot saved to location: {}", file.string());
}

}  // namespace Game
