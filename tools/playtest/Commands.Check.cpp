#include "platform/scene/Inspect.h"
#include "playtest/Command.h"
#include "playtest/Comparison.h"
#include "playtest/State.h"
#include "playtest/Values.h"

namespace Playtest {
namespace {

/// What is wrong with `VALUE OP WANTED` just now, the value being the line's word at `first`; none when it holds.
std::optional<std::string> Objection(const Playthrough& play, const Line& line, double tolerance = 0,
                                     size_t first = 1) {
    try {
        const Data found = ReadNamedValue(play, line.Text(first));
        if (Holds(found, line.Text(first + 1), line.Words[first + 2], tolerance)) return {};
        return "found " + found.ToJson();
    } catch (const ScriptError&) {
        throw;
    } catch (const Error& error) {
        return error.what();
    }
}

void Expect(Playthrough& play, const Line& line) {
    if (const auto objection = Objection(play, line, line.Has(4) ? line.Number(4) : 0)) throw Error("{}", *objection);
}

template <bool Wanted>
void ExpectExistence(Playthrough& play, const Line& line) {
    if (ObjectExists(play, line.Text(2)) != Wanted) {
        throw Error("\"{}\" {}", line.Text(2), Wanted ? "does not exist" : "still exists");
    }
}

void Until(Playthrough& play, const Line& line) {
    std::int64_t framesLeft = Playthrough::FramesIn(line.Number(5));
    while (const auto objection = Objection(play, line)) {
        if (framesLeft-- == 0) throw Error("time is up: {}", *objection);
        play.RunFrames(1);
    }
}

/// As `until`, and what follows `keeping` holds in every frame until then, the first included.
void UntilKeeping(Playthrough& play, const Line& line) {
    constexpr size_t Kept = 7;
    const double tolerance = line.Has(Kept + 3) ? line.Number(Kept + 3) : 0;
    const auto keep = [&] {
        if (const auto objection = Objection(play, line, tolerance, Kept)) {
            throw Error("{} no longer holds: {}", line.Text(Kept), *objection);
        }
    };
    std::int64_t framesLeft = Playthrough::FramesIn(line.Number(5));
    keep();
    while (const auto objection = Objection(play, line)) {
        if (framesLeft-- == 0) throw Error("time is up: {}", *objection);
        play.RunFrames(1);
        keep();
    }
}

void Print(Playthrough& play, const Line& line) {
    fmt::print("{} = {}\n", line.Text(1), Show(ReadNamedValue(play, line.Text(1))));
}

void PrintTree(Playthrough& play, const Line& line) {
    fmt::print("{}\n", (line.Has(1) ? DescribeTree(NamedObject(play, line.Text(1))) : DescribeScene()).ToPrettyJson());
}

void PrintHash(Playthrough&, const Line&) {
    RequireFiniteTransforms();
    fmt::print("hash = {:016x}\n", HashScene());
}

constexpr Command Table[] = {
    {"expect exists OBJECT", ExpectExistence<true>},
    {"expect gone OBJECT", ExpectExistence<false>},
    {"expect VALUE OP WANTED [TOLERANCE]", Expect},
    {"until VALUE OP WANTED within SECONDS", Until},
    {"until VALUE OP WANTED within SECONDS keeping VALUE OP WANTED [TOLERANCE]", UntilKeeping},
    {"print VALUE", Print},
    {"tree [OBJECT]", PrintTree},
    {"hash", PrintHash},
    {"stats", [](Playthrough& play, const Line&) { fmt::print("{}\n", play.Stats.Report().ToJson()); }},
};

}  // namespace

std::span<const Command> CheckCommands() {
    return Table;
}

}  // namespace Playtest
