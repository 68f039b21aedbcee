#include "platform/content/Scenes.h"
#include "platform/core/Text.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"
#include "platform/system/Window.h"
#include "playtest/Command.h"
#include "playtest/Playthrough.h"

namespace Playtest {
namespace {

void DoneBeforehand(Playthrough&, const Line&) {}

void WritePreference(Playthrough&, const Line& line) {
    const Word& value = line.Words[2];
    const std::optional<std::int64_t> integer = value.Quoted ? std::nullopt : ParseNumber<std::int64_t>(value.Text);
    integer ? Preferences::SetInt(line.Text(1), *integer) : Preferences::SetText(line.Text(1), value.Text);
    Preferences::Save();
}

void LoadScene(Playthrough& play, const Line& line) {
    Scenes::Load(line.Text(1));
    play.RunFrames(1);
}

/// WxH, as in --size.
void Resize(Playthrough&, const Line& line) {
    const auto [width, height] = SplitOnce(line.Text(1), 'x');
    const std::optional<int> w = ParseNumber<int>(width), h = ParseNumber<int>(height);
    constexpr int Largest = 8192;  // pixels
    if (!w || !h || *w < 1 || *h < 1 || *w > Largest || *h > Largest) {
        throw ScriptError("expected a size such as 1280x720, found \"{}\"", line.Text(1));
    }
    Window::Current().Resize(*w, *h);
}

constexpr Command Table[] = {
    {"include FILE", DoneBeforehand, Command::Needs::Platform},
    {"allow TEXT", DoneBeforehand, Command::Needs::Platform},
    {"pref KEY VALUE", WritePreference, Command::Needs::Platform},
    {"clock SHIFT", [](Playthrough&, const Line& line) { WallClock::Advance(line.Number(1)); },
     Command::Needs::Platform},
    {"scene NAME", LoadScene},
    {"wait SECONDS", [](Playthrough& play, const Line& line) { play.RunSeconds(line.Number(1)); }},
    {"frames N", [](Playthrough& play, const Line& line) { play.RunFrames(line.Count(1)); }},
    {"steps N", [](Playthrough& play, const Line& line) { play.RunSteps(line.Count(1)); }},
    {"focus lost", [](Playthrough&, const Line&) { Application::SetFocus(false); }},
    {"focus back", [](Playthrough&, const Line&) { Application::SetFocus(true); }},
    {"size WxH", Resize},
    {"restart", [](Playthrough& play, const Line&) { play.Restart(); }},
};

}  // namespace

std::span<const Command> FlowCommands() {
    return Table;
}

}  // namespace Playtest
