/*
 * Plays presses, taps and swipes by posting input events and running frames between them. Each
 * gesture ends with one more frame, in which the game can take in the release.
 */
#include "playtest/Gestures.h"

#include "platform/input/Input.h"

namespace Playtest {
namespace {

/// As short as a person's, and long enough that a physics step sees it.
constexpr int PressFrames = 3;

int FreeFinger() {
    int id = 0;
    while (Input::FindFinger(id)) ++id;
    return id;
}

}  // namespace

void PressKey(Playthrough& play, Key key) {
    Input::Post(KeyEvent{key, true});
    play.RunFrames(PressFrames);
    Input::Post(KeyEvent{key, false});
    play.RunFrames(1);
}

void TapAt(Playthrough& play, Vec2 point) {
    // A swipe that stays put: one frame for the touch and two held make up PressFrames.
    Swipe(play, point, point, PressFrames - 1);
}

void Swipe(Playthrough& play, Vec2 from, Vec2 to, int frames) {
    const int id = FreeFinger();
    Input::Post(FingerEvent{id, FingerPhase::Began, from});
    play.RunFrames(1);
    for (int frame = 1; frame <= frames; ++frame) {
        // The share reaches 1 in the last round, so the finger arrives at `to` before it lifts.
        Input::Post(FingerEvent{id, FingerPhase::Held, Lerp(from, to, static_cast<float>(frame) / frames)});
        play.RunFrames(1);
    }
    Input::Post(FingerEvent{id, FingerPhase::Ended});
    play.RunFrames(1);
}

}  // namespace Playtest
