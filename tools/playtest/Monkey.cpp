/*
 * Plays at random for a given time. Run picks one act after another, each of which posts input and
 * runs its own frames, until the longest might no longer fit. Then it lets go of the held keys and
 * runs out the remaining frames. Transforms are checked after each act and once more at the end.
 */
#include "playtest/Monkey.h"

#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/system/Screen.h"
#include "playtest/Gestures.h"
#include "playtest/State.h"

namespace Playtest {
namespace {

constexpr int LongestAct = 20;     ///< frames
constexpr float FastestLook = 30;  ///< pixels a frame
constexpr size_t MostHeldKeys = 3;

class Monkey {
public:
    // The stream is the playthrough's own, held by reference, so what is drawn here also moves on
    // the script's later draws.
    Monkey(Playthrough& play, double seconds)
        : play(play), chance(play.Chance), lastFrame(Time::FrameCount() + Playthrough::FramesIn(seconds)) {}

    void Run() {
        static constexpr std::array Acts{&Monkey::HoldKey, &Monkey::HoldKey, &Monkey::Press, &Monkey::Press,
                                         &Monkey::Look,    &Monkey::Tap,     &Monkey::Tap,   &Monkey::Drag};
        // The longest act takes two frames more, to begin and to end; and one is kept for letting go.
        while (FramesLeft() > LongestAct + 2) {
            (this->*chance.Pick(Acts))();
            RequireFiniteTransforms();
        }
        while (!held.empty()) ReleaseOldest();
        // With 22 frames or fewer to begin with, no act is played and all of them run here.
        play.RunFrames(FramesLeft());
        RequireFiniteTransforms();
    }

private:
    std::int64_t FramesLeft() const { return lastFrame - Time::FrameCount(); }
    int SomeFrames() { return chance.Range(1, LongestAct + 1); }
    // Braces fix the order of the two draws, x before y, which call arguments would not.
    Vec2 SomePoint() { return Vec2{chance.Value(), chance.Value()} * Screen::Size(); }

    Key SomeKey() {
        const std::vector<Key> bound = Key::NamedByContent();
        // Content may bind no key at all, and there is nothing to pick from an empty list.
        return bound.empty() ? Keys::Escape : chance.Pick(bound);
    }

    void ReleaseOldest() {
        Input::Post(KeyEvent{held.front(), false});
        held.erase(held.begin());
    }

    void HoldKey() {
        if (held.size() == MostHeldKeys) ReleaseOldest();
        Input::Post(KeyEvent{held.emplace_back(SomeKey()), true});
        play.RunFrames(SomeFrames());
    }

    void Look() {
        // Drawn once for the whole act, so the look moves steadily in one direction.
        const Vec2 speed = chance.InsideUnitCircle() * FastestLook;
        for (int frames = SomeFrames(); frames > 0; --frames) {
            Input::Post(MouseMoveEvent{speed});
            play.RunFrames(1);
        }
    }

    void Press() { PressKey(play, SomeKey()); }
    void Tap() { TapAt(play, SomePoint()); }

    void Drag() {
        // Two statements, as the order in which arguments are evaluated is left to the compiler,
        // and a seed must give the same swipe everywhere.
        const Vec2 from = SomePoint();
        const Vec2 to = SomePoint();
        Swipe(play, from, to, SomeFrames());
    }

    Playthrough& play;
    RandomStream& chance;
    std::int64_t lastFrame;
    std::vector<Key> held;
};

}  // namespace

void RunMonkey(Playthrough& play, double seconds) {
    play.IgnoresQuit = true;
    Monkey(play, seconds).Run();
    play.IgnoresQuit = false;
}

}  // namespace Playtest
