/*
 * Checks the clock, routines, delayed calls and events against exact frame and step counts. Small
 * coroutines write into `heard` or count through a pointer, and the tests drive them with Frames
 * and Play. A plain Frames() moves time on by 1/60 s, while steps last 0.02 s, so a second holds
 * 60 frames and 50 steps. Listener serves where the hooks of a Spy would clutter the log.
 */
#include "Spy.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Timing = SpyTest;

// Takes both by value, because the routine outlives the call and a reference to a temporary would
// dangle.
Routine NoteAfter(Awaitable wait, std::string text) {
    co_await wait;
    heard.push_back(text);
}

// Counts once before its first wait, so the count tells whether a routine was started at all. The
// counter must outlive the routine.
Routine CountFrames(int* count) {
    for (;; co_await NextFrame()) ++*count;
}

class Listener final : public Component {
public:
    int Calls = 0;

    void Hear() { ++Calls; }
};

TEST_F(Timing, StepsAreFixedCatchUpATenthAndStopWithTheScale) {
    Spy& spy = AddSpy("a");
    spy.On["Step"] = [] {
        EXPECT_EQ(Time::Delta(), 0.02f);
        // Computed from the count of steps, so that rounding errors do not add up over 30,000
        // steps.
        EXPECT_FLOAT_EQ(Time::Now(), Time::StepCount() * 0.02f);
    };
    Play(600);
    EXPECT_EQ(Time::StepCount(), 30'000);
    // A frame of 3 s makes up for 0.1 s of steps at most: 0.1 / 0.02 = 5.
    Frames(1, 3);
    EXPECT_EQ(Time::StepCount(), 30'005);

    Time::SetScale(0);
    heard.clear();
    spy.Run(NoteAfter(Seconds(0.1f), "game"));
    spy.Run(NoteAfter(RealSeconds(0.1f), "real"));
    // The 0.2 s pass in real time alone, so the second routine is due and the first is not.
    Frames(1, 0.2);
    EXPECT_EQ(Heard(), "a.Frame real a.After");
    EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(Timing, RoutinesResumeAtTheirMoments) {
    Spy& spy = AddSpy("a");
    Settle();
    spy.Run(NoteAfter(EndOfFrame(), "end"));
    spy.Run(NoteAfter(NextStep(), "step"));
    spy.CallAfter(0, [] { heard.push_back("call"); });
    spy.Run(NoteAfter(NextFrame(), "frame"));
    // Started within a frame, NextFrame means the one after it, so "later" is missing from the
    // text below.
    spy.On["Frame"] = [&] { spy.Run(NoteAfter(NextFrame(), "later")); };
    Frames(1, 0.02);
    EXPECT_EQ(Heard(), "a.Step step a.Frame frame call a.After end");

    spy.SetEnabled(false);
    // Lets "later" come and forgets it. From here the disabled spy hears no Frame and starts no
    // more routines.
    Settle();
    spy.Run(NoteAfter(Seconds(0.1f), "tenth"));
    // Five frames make 0.083 s; the sixth reaches 0.1 s. The routine runs although its component
    // is disabled.
    Frames(5);
    EXPECT_EQ(Heard(), "");
    Frames(1);
    EXPECT_EQ(Heard(), "tenth");
}

TEST_F(Timing, DisablingSparesRoutinesAndDeactivationEndsThemForGood) {
    Spy& spy = AddSpy("child", SceneObject::Create("parent"));
    int count = 0, stopped = 0;
    const RoutineId counting = spy.Run(CountFrames(&count));
    // Stopped right after its first stretch, so `stopped` remains 1.
    spy.Stop(spy.Run(CountFrames(&stopped)));
    EXPECT_EQ(count, 1);
    spy.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(count, 3);

    spy.Object().Parent()->SetActive(false);
    // On an inactive object the routine does not even begin, or the count would be 4.
    spy.Run(CountFrames(&count));
    spy.Object().Parent()->SetActive(true);
    Frames(2);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(spy.IsRunning(counting));
}

Routine PoolItself(SceneObject* object, bool* go) {
    // Captures the pointer by value, and so sees the later change of the test's variable.
    co_await Until([go] { return *go; });
    co_await NoteAfter(NextFrame(), "inner");
    // Ends the routines of the object, this one included, but running code goes on to its next
    // wait. Switching the object on again does not bring it back.
    object->SetActive(false);
    heard.push_back("runs-on");
    object->SetActive(true);
    co_await NextFrame();
    heard.push_back("never");
}

Routine Fail() {
    co_await NextFrame();
    throw Error("broken");
}

Routine AwaitFailure() {
    // The error passes through the waiting routine and ends it too, yet it is reported once.
    co_await Fail();
    heard.push_back("never");
}

TEST_F(Timing, ARoutineThatDeactivatesItsObjectRunsToItsNextWaitAndErrorsEndOnlyTheirOwn) {
    Listener& owner = SceneObject::Create("a").Add<Listener>();
    bool go = false;
    owner.Run(AwaitFailure());
    owner.Run(PoolItself(&owner.Object(), &go));
    Frames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("a (Listener): broken"));
    go = true;
    Frames(5);
    EXPECT_EQ(Heard(), "inner runs-on");
}

TEST_F(Timing, DelayedCallsSurviveDeactivationAndEndWithTheirOwner) {
    Listener& listener = SceneObject::Create("a").Add<Listener>();
    listener.Object().SetActive(false);
    // A delay of 0 still means the next frame and not at once. The object is inactive throughout,
    // and the calls come nonetheless.
    listener.CallAfter(0, &Listener::Hear);
    EXPECT_EQ(listener.Calls, 0);
    Frames();
    EXPECT_EQ(listener.Calls, 1);

    // The interval comes first, then the delay: calls at 0.5, 0.75 and 1 s bring the count from 1
    // to 4.
    listener.CallEvery(0.25f, 0.5f, &Listener::Hear);
    Play(1);
    EXPECT_EQ(listener.Calls, 4);
    listener.CancelCall(&Listener::Hear);
    Play(1);
    EXPECT_EQ(listener.Calls, 4);

    listener.CallAfter(0.5f, [] { heard.push_back("never"); });
    listener.Destroy();
    Play(1);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Timing, EventsCallASnapshotKeepDuplicatesAndDropTheDestroyed) {
    const Ref<Listener> a = SceneObject::Create("a").Add<Listener>(), b = SceneObject::Create("b").Add<Listener>();
    // Held by a pointer so that a listener can destroy the event in the middle of a call.
    auto event = std::make_unique<Event<int>>();
    // The call works on the list as it stood at the start. So both entries of b are still called,
    // the new one of a is not, and the error stops neither.
    event->Add(a, [&](int) {
        event->Remove(b, &Listener::Hear);
        event->Add(a, &Listener::Hear);
        throw Error("broken");
    });
    event->Add(b, &Listener::Hear);
    event->Add(b, &Listener::Hear);
    (*event)(1);
    EXPECT_EQ(std::pair(a->Calls, b->Calls), std::pair(0, 2));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));

    a->Object().Destroy();
    Frames();
    event->Add([&](int) { event.reset(); });
    event->Add(b, &Listener::Hear);
    (*event)(1);
    // Remove took one of the two equal entries. The one left and the one just added make 2 + 2 =
    // 4, and the latter is reached after the event is gone.
    EXPECT_EQ(b->Calls, 4);
}

}  // namespace
}  // namespace Platform
