#include "platform/input/Input.h"
#include "platform/ui/Interface.h"
#include "playtest/Command.h"
#include "playtest/Gestures.h"
#include "playtest/Monkey.h"

namespace Playtest {
namespace {

void MoveKey(Playthrough&, const Line& line) {
    Input::Post(KeyEvent{Key(line.Text(1)), line.Text(2) == "down"});
}

template <FingerPhase Phase>
void MoveFinger(Playthrough&, const Line& line) {
    Input::Post(FingerEvent{line.Count(1), Phase, line.Has(3) ? line.Vector2(3) : Vec2()});
}

constexpr Command Table[] = {
    {"key KEYNAME down", MoveKey},
    {"key KEYNAME up", MoveKey},
    {"press KEYNAME", [](Playthrough& play, const Line& line) { PressKey(play, Key(line.Text(1))); }},
    {"mouse DX DY", [](Playthrough&, const Line& line) { Input::Post(MouseMoveEvent{line.Vector2(1)}); }},
    {"tap TARGET", [](Playthrough& play, const Line& line) { TapAt(play, Interface::FindTapPoint(line.Text(1))); }},
    {"touch ID down X Y", MoveFinger<FingerPhase::Began>},
    {"touch ID move X Y", MoveFinger<FingerPhase::Held>},
    {"touch ID up", MoveFinger<FingerPhase::Ended>},
    {"monkey SECONDS", [](Playthrough& play, const Line& line) { RunMonkey(play, line.Number(1)); }},
};

}  // namespace

std::span<const Command> InputCommands() {
    return Table;
}

}  // namespace Playtest
