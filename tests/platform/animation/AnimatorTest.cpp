/*
 * Drives animators with small JSON graphs and judges them by the dial beside them, whose value
 * shows what the clips wrote and whose letters show which events fired. The fixture first writes
 * clips and shared graphs as content, because the graphs in the tests refer to them by name. A
 * test then builds an object, sets parameters and runs frames, and checks the state or the dial
 * after the frames that should have changed them. Mistakes in a graph are expected to raise an
 * error while it is loaded, before an animator has it.
 */
#include "AnimationTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what it hears on the animator's dial.
struct Witness final : StateBehaviour {
    // A member and not a static, so the number it writes tells whether two animators share one
    // behaviour: a shared one would write "Hit2" for whichever animator entered second.
    int entries = 0;

    void OnEnter(Animator& animator, const AnimatorState& state) override {
        animator.Require<Dial>().Heard += fmt::format("{}{}", state.Name, ++entries);
    }
    // One dot for each update, so the dots after a name count the frames in which the state was
    // updated.
    void OnUpdate(Animator& animator, const AnimatorState&) override { animator.Require<Dial>().Heard += '.'; }
};

class AnimatorTest : public AnimationTest {
protected:
    // The type must be registered before a graph names it under "Behaviours", and the clips must
    // be written before a graph that uses them is parsed.
    AnimatorTest() {
        Types::Register<Witness>();
        // Ramp is linear from 0 to 1 over one second, so the dial reads as the time within the
        // clip. Zero, Ten and Hundred hold constants, so a blend of them shows its weights in the
        // result.
        WriteContent({{"Ramp.clip.json", R"({"Ease": "Linear", "Keys": {"Dial.Value": [[0, 0], [1, 1]]},
                          "Events": [{"time": 0, "call": "A"}, {"time": 0.5, "call": "B"}]})"},
                      {"Zero.clip.json", R"({"Keys": {"Dial.Value": 0}})"},
                      {"Ten.clip.json", R"({"Keys": {"Dial.Value": 10}})"},
                      {"Hundred.clip.json", R"({"Keys": {"Dial.Value": 100}})"},
                      {"Circle.animator.json", R"({"States": {"Again": {"Graph": "Circle"}}})"},
                      {"Seat.animator.json", R"({
                          "Parameters": {"Seated": "bool", "Out": "trigger"},
                          "Entry": {"Sit": "Seated"},
                          "States": {"GetIn": {"Clip": "Ramp", "Then": "Sit"}, "Sit": {"To": {"Exit": "Out"}}}})"}});
    }

    std::string_view StateAfterFrame(Animator& animator) {
        Frames();
        return animator.State().Name;
    }
};

TEST_F(AnimatorTest, FollowsConditionsTriggersAndExitTimes) {
    Animator& animator = Make(R"({
        "Parameters": {"Speed": "float", "Kind": "int = 2", "Grounded": "bool = true", "Hit": "trigger"},
        "States": {
            "Stand": {"To": {"Move": "Speed > 0.1 && Kind == 2 || !Grounded"}},
            "Move": {"To": {"Reel": "Hit"}},
            "Reel": {"Clip": "Ramp", "To": {"Stand": {"When": "Speed <= 0", "After": 0.5}}}}})");
    EXPECT_TRUE(animator.IsIn("Stand"));
    // Stand has no transition that asks for Hit, so the trigger stays pending through the next
    // frames instead of lapsing.
    animator.SetTrigger("Hit");
    // A parameter the graph doesn't declare is ignored when set and reads as 0; neither call
    // throws.
    animator.SetFloat("Unknown", 1);
    EXPECT_EQ(animator.GetFloat("Unknown"), 0);
    EXPECT_EQ(StateAfterFrame(animator), "Stand");
    EXPECT_EQ(StateAfterFrame(animator), "Stand");

    // The last two arguments damp the change: with a damping time of 0.1 and a step of 0.1, the
    // value covers 1 - 1/e = 0.632 of the way from 0 to 1. That is already above the 0.1 which
    // Stand waits for.
    animator.SetFloat("Speed", 1, 0.1f, 0.1f);
    EXPECT_NEAR(animator.GetFloat("Speed"), 0.632f, 1e-3f);
    // The frame follows a single transition. Hit is pending when Move is entered, yet Reel comes
    // only with the next frame, and taking that transition is what uses the trigger up.
    EXPECT_EQ(StateAfterFrame(animator), "Move");
    EXPECT_TRUE(animator.GetBool("Hit"));
    EXPECT_EQ(StateAfterFrame(animator), "Reel");
    EXPECT_FALSE(animator.GetBool("Hit"));
    EXPECT_EQ(animator.ClipLength(), 1);

    animator.SetFloat("Speed", 0);
    // The condition on Speed holds from here on, so the exit time alone keeps the state: 0.45 is
    // short of 0.5, and another 0.1 passes it.
    Play(0.45);
    EXPECT_TRUE(animator.IsIn("Reel"));
    Play(0.1);
    EXPECT_TRUE(animator.IsIn("Stand"));
}

TEST_F(AnimatorTest, SharedTransitionsReadLikeElseIf) {
    Animator& animator = Make(R"({
        "Parameters": {"Wet": "bool", "Falling": "bool", "Die": "trigger"},
        "Any": {"Dead": "Die", "Swim": "Wet", "Air": {"When": "Falling", "Except": ["Dead"]}},
        "States": {"Stand": null, "Swim": null, "Air": null, "Dead": null}})");
    // Dead, Swim and Air are tried in the order in which they are written. With both flags set
    // Swim comes before Air and keeps winning.
    animator.SetBool("Wet", true);
    animator.SetBool("Falling", true);
    Play(2);
    EXPECT_TRUE(animator.IsIn("Swim"));
    // About 2 after two seconds means that Swim was entered once. Entering it again in each frame
    // while Wet holds would keep the time near 0.
    EXPECT_GT(animator.State().NormalizedTime, 1.9f);
    animator.SetBool("Wet", false);
    EXPECT_EQ(StateAfterFrame(animator), "Air");
    // Falling is still true, so without "Except" the animator would go from Dead back to Air in a
    // later frame.
    animator.SetTrigger("Die");
    Play(1);
    EXPECT_TRUE(animator.IsIn("Dead"));
}

TEST_F(AnimatorTest, EntersAndLeavesASharedGraph) {
    Animator& animator = Make(R"({
        "Parameters": {"In": "trigger", "Thrown": "bool"},
        "States": {
            "Stand": {"To": {"Car": "In"}},
            "Fall": null,
            "Car": {"Graph": "Seat", "To": {"Fall": "Thrown"}, "Then": "Stand"}}})");
    Frames();
    animator.SetTrigger("In");
    EXPECT_EQ(StateAfterFrame(animator), "GetIn");
    // Ramp lasts one second, so 1.1 s is enough for "Then" to lead from GetIn to Sit without a
    // condition.
    Play(1.1);
    EXPECT_TRUE(animator.IsIn("Sit"));
    // Out is declared in the shared graph but set on the outer animator. It leads to Exit, and the
    // "Then" of Car decides where that goes: to Stand.
    animator.SetTrigger("Out");
    EXPECT_EQ(StateAfterFrame(animator), "Stand");
    // Seated must be set before In, because the entry of the inner graph is chosen on the way in.
    // It now skips GetIn.
    animator.SetBool("Seated", true);
    animator.SetTrigger("In");
    EXPECT_EQ(StateAfterFrame(animator), "Sit");
    // A transition of the group itself applies whichever inner state is current, so Sit is left
    // without passing through Exit.
    animator.SetBool("Thrown", true);
    EXPECT_EQ(StateAfterFrame(animator), "Fall");
}

TEST_F(AnimatorTest, BlendsAndPicks) {
    Animator& animator = Make(R"({
        "Parameters": {"X": "float", "Y": "float", "Kind": "int"}, "Fade": 0,
        "States": {"Mix": {"Repick": true, "Pick": "Kind", "Of": {
            "0, 1": {"Blend": "X", "Of": [[-1, "Zero"], [0, "Ten"], [2, {"Blend": "Y", "Of": [[0, "Zero"], [1, "Hundred"]]}]]},
            "2": {"Blend": ["X", "Y"], "Of": [[0, 0, "Zero"], [1, 0, "Ten"], [0, 1, "Hundred"]]},
            "else": "Hundred"}}}})");
    // Worked case {1, 1, 0.5, 30}: X = 1 lies halfway between Ten at 0 and the inner blend at 2,
    // and Y = 0.5 makes that blend 50, so the result is 5 + 25 = 30. Positions outside the range
    // are held at its edge: X = -5 gives 0 and Y = 7 gives 100. Kind 7 matches no list and falls
    // to "else".
    const struct {
        int Kind;
        float X, Y, Wanted;
    } cases[] = {{0, -5, 0, 0},   {0, -0.5f, 0, 5}, {1, 1, 0.5f, 30}, {1, 9, 9, 100}, {2, 1, 0, 10},
                 {2, 0.5f, 0, 5}, {2, 0, 7, 100},   {2, -1, -1, 0},   {7, 0, 0, 100}};
    // The state stays the same for all cases, so "Repick" has to choose again when Kind changes.
    // With a fade of 0 one frame is enough to see the final value.
    for (const auto& [kind, x, y, wanted] : cases) {
        animator.SetInt("Kind", kind);
        animator.SetFloat("X", x);
        animator.SetFloat("Y", y);
        Frames();
        EXPECT_NEAR(animator.Require<Dial>().Value, wanted, 1e-3f) << kind << " " << x << " " << y;
    }
}

TEST_F(AnimatorTest, NeitherAnInterruptedFadeNorANewGraphJumps) {
    Animator& animator = Make(R"({"Fade": 0.5, "Parameters": {"To": "int"},
        "Any": {"Low": "To == 0", "Middle": "To == 1", "High": "To == 2"},
        "States": {"Low": "Zero", "Middle": "Ten", "High": "Hundred"}})");
    const Dial& dial = animator.Require<Dial>();
    float highest = 0;
    for (int frame = 0; frame < 200; ++frame) {
        // The target changes every 11 frames while a fade takes 30, so each change cuts into a
        // fade that is still under way.
        if (frame < 100) animator.SetInt("To", frame / 11 % 3);
        if (frame == 100) animator.SetGraph(GraphOf(R"({"Fade": 0.5, "States": {"Other": "Hundred"}})"));
        const float before = dial.Value;
        Frames();
        // A linear fade over the full 100 moves 100 / 30 = 3.3 in a frame; 6 leaves room for
        // easing but not for a jump to the new state's value.
        ASSERT_NEAR(dial.Value, before, 6) << frame;
        if (frame < 100) highest = std::max(highest, dial.Value);
    }
    // Guards against passing by hardly moving: the interrupted fades must still have come well on
    // the way to Hundred.
    EXPECT_GT(highest, 40);
    EXPECT_EQ(dial.Value, 100);
}

TEST_F(AnimatorTest, EventsFireOnce) {
    // Cases that could lose or double an event: looping passes 0, 0.5, 1, 1.5 and 2 within 2.25 s,
    // hence "ABABA"; backwards, B comes before A; at speed 100 one frame spans 1.67 clip lengths
    // and must still fire both. Events of a state fire by time and not as written, two blended
    // copies of a clip fire as one, and B at 0.5 still fires while its state fades out or in.
    const std::pair<const char*, const char*> cases[] = {
        {R"("One": "Ramp")", "AB"},
        {R"("One": {"Clip": "Ramp", "Loop": true})", "ABABA"},
        {R"("One": {"Clip": "Ramp", "Speed": -1})", "BA"},
        {R"("One": {"Clip": "Ramp", "Speed": 100})", "AB"},
        {R"("One": {"Clip": "Zero", "Events": {"B": 1, "A": 0.2}})", "AB"},
        {R"("One": {"Blend": "Half", "Of": [[0, "Ramp"], [1, "Ramp"]]})", "AB"},
        {R"("One": {"Clip": "Ramp", "To": {"Two": {"After": 0.4, "Fade": 0.3}}}, "Two": "Ten")", "AB"},
        {R"("One": {"To": {"Two": {"After": 0.1, "Fade": 0.8}}}, "Two": "Ramp")", "AB"},
    };
    for (const auto& [states, wanted] : cases) {
        const Animator& animator =
            Make(fmt::format(R"({{"Parameters": {{"Half": "float = 0.5"}}, "States": {{{}}}}})", states));
        Play(2.25);
        EXPECT_EQ(animator.Require<Dial>().Heard, wanted) << states;
    }
}

TEST_F(AnimatorTest, SpeedComesFromAParameterAndCanTurnRound) {
    Animator& animator =
        Make(R"({"Parameters": {"Rate": "float = -1"}, "States": {"Turn": {"Clip": "Ramp", "Speed": "Rate * 2"}}})");
    // The speed is -1 * 2 = -2, so Ramp starts at its end and after 0.1 s stands at 1 - 0.2 = 0.8.
    Play(0.1);
    EXPECT_NEAR(animator.Require<Dial>().Value, 0.8f, 1e-3f);
    // One second at double speed is two clip lengths, so the clip has long been resting at 0.
    // Turning round must start from there and not first work off the excess, so 0.25 s at speed 1
    // gives 0.25. The normalised time counts up in both directions: 2 + 0.25.
    Play(0.9);
    animator.SetFloat("Rate", 0.5f);
    Play(0.25);
    EXPECT_NEAR(animator.Require<Dial>().Value, 0.25f, 1e-3f);
    EXPECT_NEAR(animator.State().NormalizedTime, 2.25f, 1e-3f);
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehaviours) {
    Animator& first = Make(R"({"Parameters": {"Again": "trigger", "Stop": "bool"}, "Any": {"Hit": "Again"},
        "States": {"Hit": {"Behaviours": ["Witness"], "To": {"Rest": "Stop"}}, "Rest": null}})");
    Animator& second = Make(R"({"States": {"None": null}})");
    // Both animators now use the same graph object, but parameters and behaviours must stay their
    // own: Again restarts Hit on the first, and Stop ends it on the second.
    second.SetGraph(first.Graph());
    Frames(2);
    first.SetTrigger("Again");
    second.SetBool("Stop", true);
    Frames(2);
    EXPECT_EQ(first.Require<Dial>().Heard, "Hit1..Hit2..");
    EXPECT_EQ(second.Require<Dial>().Heard, "Hit1..");
}

TEST_F(AnimatorTest, DisablingKeepsTheStateAndDeactivationResetsIt) {
    Animator& animator = Make(R"({"Parameters": {"Open": "bool"}, "Fade": 0,
        "States": {"Shut": {"To": {"Opening": "Open"}}, "Opening": "Ramp"}})");
    Dial& dial = animator.Require<Dial>();
    animator.SetBool("Open", true);
    // The clip has to be partway when the animator is disabled. If the disabled second counted, it
    // would stand at its end, 1, afterwards and not at 31/60.
    Frames(31);
    animator.SetEnabled(false);
    dial.Value = 7;
    Play(1);
    EXPECT_EQ(dial.Value, 7);
    animator.SetEnabled(true);
    Frames();
    EXPECT_NEAR(dial.Value, 31 / 60.f, 1e-3f);

    animator.SetEnabled(false);
    // Deactivation discards state and parameters even though the animator is already disabled, so
    // Open is back at false and Shut is current again.
    animator.Object().SetActive(false);
    EXPECT_FALSE(animator.IsInitialised());
    animator.Object().SetActive(true);
    animator.SetEnabled(true);
    EXPECT_EQ(StateAfterFrame(animator), "Shut");
    EXPECT_FALSE(animator.GetBool("Open"));
    EXPECT_EQ(dial.Value, 0) << "the rest is what the field held at first";
}

TEST_F(AnimatorTest, PosesInTheFrameInWhichItIsEnabledHoweverLate) {
    struct Late final : Component {
        void OnAfterFrame() override { Require<Animator>().SetEnabled(true); }
    };
    Animator& animator = Make(R"({"States": {"One": "Ten"}})");
    animator.Object().Add<Late>();
    for (int round = 0; round < 2; ++round) {
        animator.SetEnabled(false);
        // Cleared in each round, so that a 10 left from the round before can't pass for a new
        // pose. The second round meets an animator that has already run.
        animator.Require<Dial>().Value = 0;
        Frames();
        EXPECT_EQ(animator.Require<Dial>().Value, 10);
    }
}

TEST_F(AnimatorTest, AnEventMayDeactivateItsAnimator) {
    // The three events share one time and fire in the order written. Vanish deactivates the object
    // in the midst of them, and B must then be dropped.
    const Animator& animator = Make(R"({"States": {"Go": {"Events": {"A": 0.5, "Vanish": 0.5, "B": 0.5}}}})");
    Play(1);
    EXPECT_EQ(animator.Require<Dial>().Heard, "A");
}

TEST_F(AnimatorTest, InterfaceClipsRunWhilePausedAndComeToRest) {
    const Animator& panel = Make(R"({"RealTime": true, "States": {"Open": {"Clip": {"Keys": {
        "Dial.Value": [[0, 0], [0.3, 1, "Back"]], "Window:scale": [[0, 0.5], [0.2, 2]], "rotation": [[0, [0, 0, 0]], [0.3, [0, 450, 0]]]}}}}})",
                                 R"({"/Window": {}})");
    const Animator& prop = Make(R"({"States": {"Go": "Ramp"}})");
    // With the scale at 0 the prop's Ramp stands still at 0, while "RealTime" lets the panel run
    // on.
    Time::SetScale(0);
    Play(0.5);
    const Dial& dial = panel.Require<Dial>();
    // "Back" overshoots on its way, so exact equality shows that the clip ends on its last key.
    // The rotation ends at 450 = 360 + 90 degrees, which faces right.
    EXPECT_EQ(dial.Value, 1);
    EXPECT_EQ(panel.Object().Child(0).LocalScale(), Vec3(2));
    EXPECT_THAT(panel.Object().Forward(), IsNear(Right, 1e-4f));
    EXPECT_EQ(prop.Require<Dial>().Value, 0);
    const int writes = dial.Writes;
    // The longest key time is 0.3, so the clip is over, and a finished clip must not go on writing
    // the same value.
    Play(0.5);
    EXPECT_EQ(dial.Writes, writes);
}

// Spreads are drawn for each animator and each time, so that a crowd which starts together does not stay in step, and
// a race of two spread transitions picks either.
TEST_F(AnimatorTest, SpreadTimesDifferFromOneAnimatorToTheNext) {
    constexpr int Crowd = 16;
    constexpr float FrameTime = 1 / 60.f;  // s
    const std::string_view graph = R"({
        "Entry": {"Idle": {"Offset": [0, 0.5]}},
        "States": {
            "Idle": {"Clip": "Ramp", "To": {"Look": {"After": [1, 3]}, "Cross": {"After": [1, 3]}}},
            "Look": {"Clip": "Ramp", "To": {"Idle": {"After": 1}}},
            "Cross": {"Clip": "Ramp", "To": {"Idle": {"After": 1}}}}})";
    std::vector<Animator*> crowd;
    std::vector<float> toldBefore;
    for (int i = 0; i < Crowd; ++i) {
        crowd.push_back(&Make(graph));
        // Asking for the state here makes the animator settle its random start before its first
        // frame; that frame must then use this same start.
        toldBefore.push_back(crowd.back()->State().NormalizedTime);
    }
    Frames();
    std::set<float> starts;
    for (int i = 0; i < Crowd; ++i) {
        const float start = crowd[i]->State().NormalizedTime - FrameTime;
        EXPECT_NEAR(start, toldBefore[i], 1e-4f) << "asked before its first frame, it told where it starts";
        EXPECT_GE(start, -1e-4f);
        EXPECT_LE(start, 0.5f + 1e-4f);
        // Rounded to hundredths, so that tiny differences don't count as different starts.
        starts.insert(std::round(start * 100));
    }
    EXPECT_GT(starts.size(), Crowd / 2u);

    std::vector<float> left(Crowd, 0);
    std::set<std::string_view> next;
    for (float time = FrameTime; time < 3.2f; time += FrameTime) {
        Frames();
        for (int i = 0; i < Crowd; ++i) {
            // A 0 in left means not yet gone, so later visits to Idle don't overwrite the first
            // departure.
            if (left[i] > 0 || crowd[i]->IsIn("Idle")) continue;
            left[i] = time;
            next.insert(crowd[i]->State().Name);
        }
    }
    const auto [first, last] = std::ranges::minmax(left);
    // The offset counts towards the wait: a start at 0.5 with the shortest wait of 1 leaves after
    // 0.5 s, and a start at 0 with the longest after 3 s. An animator that never left would still
    // have 0 here and fail.
    EXPECT_GE(first, 0.5f);  // no sooner than the shortest wait after the latest start
    EXPECT_LE(last, 3.05f);
    EXPECT_GT(last - first, 1);
    EXPECT_THAT(next, ElementsAre("Cross", "Look"));
}

TEST_F(AnimatorTest, ReportsMistakes) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("One": {"To": {"Two": "Flag"}})", "States.One.To.Two: there is no state"},
        {R"("One": {"To": {"One": "Flog"}})", "no parameter \"Flog\""},
        {R"("One": {"To": {"One": "Flag > 1"}})", "must compare"},
        {R"("One": {"To": {"One": "Level"}})", "must be compared"},
        {R"("One": {"To": {"One": {"Fade": 1}}})", "needs a condition"},
        {R"("One": {"To": {"One": {"After": [2, 1]}}})", "a range [low, high]"},
        {R"("One": {"Clop": "Ramp"})", "States.One.Clop"},
        {R"("One": "Romp")", "Romp"},
        {R"("One": "Clips#Moonwalk")", "has no clip \"Moonwalk\""},
        {R"("One": {"Blend": "Level", "Of": [[1, "Ten"], [0, "Zero"]]})", "must rise"},
        {R"("One": {"Behaviours": ["Nobody"]})", "Nobody"},
        {R"("One": {"Graph": "Circle"})", "includes itself"},
        {R"("One": {"Entry": "Two", "States": {"Inner": null}}, "Two": null)", "must lead into its group"},
        {R"("One": {"Clip": {"Keys": {"Dial.Worth": 1}}})", "no field \"Worth\""},
        {R"("One": {"Clip": {"Keys": {"Dial.writes": 1}}})", "can only be read"},
    };
    for (const auto& [states, wanted] : cases) {
        // Doubled braces are the escape of fmt for a single one, so "{{{}}}" puts the states
        // between one pair.
        const std::string graph =
            fmt::format(R"({{"Parameters": {{"Flag": "bool", "Level": "float"}}, "States": {{{}}}}})", states);
        EXPECT_THAT([&] { GraphOf(graph); }, Raises(wanted));
    }
    // Whether a child exists depends on the object and not on the graph, so this mistake shows
    // only when the animator runs. Three frames must report it once.
    Make(R"({"States": {"One": {"Clip": {"Keys": {"Lid:scale": 1}}}}})");
    Frames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Lid\", which is not there")));
}

}  // namespace
}  // namespace Platform
