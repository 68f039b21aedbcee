/*
 * Checks when components hear their hooks and when objects come to an end, also while hooks
 * themselves switch, move or destroy objects. Spies write each hook into the shared list `heard`,
 * and a test compares that list, in order, with what it expects. Heard() empties the list, so a
 * comparison covers what came since the last one. Frames(1, 0) runs a frame in which no time
 * passes and so no physics step falls, which keeps the expected text short.
 */
#include "Spy.h"
#include "platform/core/Random.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lifetime = SpyTest;

TEST_F(Lifetime, HooksRunInOrderAndOnlyFromTheFirstActivation) {
    // Three cases in one tree: a is inactive itself, b has a disabled component, and c is held
    // back by its parent alone.
    SceneObject& a =
        Build(R"({"active": false, "Spy": {}, "/b": {"Spy": {"enabled": false}}, "/c": {"Spy": {}}})", "a");
    Frames(2);
    EXPECT_EQ(Heard(), "");

    a.SetActive(true);
    // Created and Enabled come object by object, parents first. The disabled b is created but not
    // enabled.
    EXPECT_EQ(Heard(), "a.Created a.Enabled b.Created c.Created c.Enabled");
    // The frame lasts exactly one step of 0.02 s, so Step is heard once, after Start.
    Frames(1, 0.02);
    EXPECT_EQ(Heard(), "a.Start c.Start a.Step c.Step a.Frame c.Frame a.After c.After");

    // A late start takes its place by creation, and a second activation starts nothing again.
    a.SetActive(false);
    // Created and Start stay away this time, as a and c have had theirs.
    a.SetActive(true);
    a.FindChild("b")->Get<Spy>()->SetEnabled(true);
    EXPECT_EQ(Heard(), "a.Disabled c.Disabled a.Enabled c.Enabled b.Enabled");
    Frames(1, 0);
    EXPECT_EQ(Heard(), "b.Start a.Frame b.Frame c.Frame a.After b.After c.After");
}

TEST_F(Lifetime, RefReadsAsNoneFromTheEndOfTheFrameAlsoWhenItsSlotIsReused) {
    const Ref<Spy> spy = AddSpy("child", SceneObject::Create("parent"));
    Settle();
    // The end of a parent takes the child along, but not before the frame is over: the child still
    // hears Frame and After.
    spy->Object().Parent()->Destroy();
    EXPECT_TRUE(spy);
    Frames(1, 0);
    EXPECT_EQ(Heard(), "child.Frame child.After child.Disabled child.Destroyed");

    // Fills the places that have become free, so that a reference which looked at its place alone
    // would now find a newcomer.
    for (int i = 0; i < 5; ++i) AddSpy("newcomer");
    EXPECT_FALSE(spy);
    EXPECT_TRUE(spy == nullptr && spy == Ref<Spy>());
    EXPECT_THAT([&] { spy->SetEnabled(true); }, Raises("Spy was used that has been destroyed"));
}

TEST_F(Lifetime, AnErrorEndsOnlyItsCallbackAndNamesTheObject) {
    // Using a Ref that was never set throws inside the hook. The message differs from the one for
    // a destroyed target.
    AddSpy("a", SceneObject::Create("top")).On["Frame"] = [] { Ref<Spy>()->SetEnabled(false); };
    AddSpy("b");
    Frames(1, 0);
    // The frame goes on with b, and a itself still hears After.
    EXPECT_THAT(Heard(), HasSubstr("a.Frame b.Frame a.After"));
    EXPECT_THAT(TakeErrors(), ElementsAre("top/a (Spy): a Spy was used that is not set"));
}

TEST_F(Lifetime, ObjectsSwitchAndRemoveEachOtherInsideCallbacks) {
    Spy &a = AddSpy("a"), &b = AddSpy("b"), &c = AddSpy("c");
    Settle();
    a.On["Frame"] = [&] {
        // Acts at once: b hears Disabled before c has its Frame, and gets no Frame of its own. The
        // Destroy below waits for the end of the frame.
        b.Object().SetActive(false);
        a.Object().Destroy();
    };
    // While it ends, it takes another along, and puts a third under itself.
    a.On["Destroyed"] = [&] {
        b.Object().Destroy();
        c.Object().SetParent(a.Object());
    };
    Frames(1, 0);
    EXPECT_EQ(Heard(),
              "a.Frame b.Disabled c.Frame a.After c.After a.Disabled a.Destroyed c.Disabled c.Destroyed b.Destroyed");
    EXPECT_EQ(World::Current().ObjectCount(), 0);
}

// A random test of one rule: a component hears its working hooks between Enabled and Disabled and
// at no other time.
TEST_F(Lifetime, RandomMeddlingInEveryHookKeepsTheHooksPaired) {
    std::vector<Ref<Spy>> spies;
    int depth = 0;
    std::function<void()> meddle;
    const auto add = [&](Ref<SceneObject> parent) {
        // The name is the index in `spies`. Nothing is removed from that list, so names stay
        // unique and the log can be sorted by them.
        Spy& spy = *spies.emplace_back(AddSpy(fmt::format("{}", spies.size()), parent));
        for (const char* hook : {"Enabled", "Start", "Step", "Frame", "After", "Disabled", "Destroyed"})
            spy.On[hook] = meddle;
    };
    // Has to be set before the first add, which plants a copy of it. Every hook it sets off can
    // call it again.
    meddle = [&] {
        // Copies, not references into `spies`, because an add further down may move the elements
        // of the list.
        const Ref<Spy> one = Random.Pick(spies), other = Random.Pick(spies);
        // Four calls may be nested; a fifth returns here, which bounds the recursion.
        if (!one || !other || depth > 3) return;
        ++depth;
        const int choice = Random.Range(0, 400);
        // Of the numbers below 100, 16 switch off and 84 switch on, and the next hundred do the
        // same for the component. This keeps enough spies running.
        if (choice < 100) one->Object().SetActive(choice > 15);
        if (choice >= 100 && choice < 200) one->SetEnabled(choice > 115);
        // A parent from the object's own branch would raise an error.
        if (choice >= 200 && choice < 220 && !other->Object().IsUnder(one->Object()))
            one->Object().SetParent(other->Object());
        if (choice >= 220 && choice < 300) one->Object().SetParent(nullptr);
        if (choice == 300) one->Object().Destroy();
        if (choice > 395) add(other->Object());
        --depth;
    };
    for (int i = 0; i < 40; ++i) add(nullptr);
    Frames(200);

    std::map<std::string, bool> live;
    // Reads `heard` directly, since Heard() would join the lines into one text.
    for (const std::string& line : heard) {
        const std::string name = line.substr(0, line.find('.')), hook = line.substr(name.size() + 1);
        // Created, Enabled and Destroyed must find the spy off, the others must find it on. Thus a
        // second Enabled in a row fails, and so does Destroyed without Disabled before it.
        const bool needsLive = hook != "Created" && hook != "Enabled" && hook != "Destroyed";
        ASSERT_EQ(live[name], needsLive) << line;
        if (hook == "Enabled" || hook == "Disabled") live[name] = hook == "Enabled";
    }
    // Makes sure that the run did destroy spies, without which the check above would prove little.
    EXPECT_GT(std::ranges::count(spies, false, [](const Ref<Spy>& spy) { return bool(spy); }), 5);
}

TEST_F(Lifetime, SceneChangesAtTheEndOfTheFrameAndKeptObjectsSurvive) {
    WriteContent({{"One.scene.json", R"({"/old": {"Spy": {}}, "/kept": {"Spy": {"enabled": false}}})"},
                  {"Two.scene.json", R"({"/z": {"Spy": {}, "/y": {"Spy": {}}}, "/x": {"Spy": {}}})"}});
    LoadScene("One");
    // Its Spy is disabled and stays silent, so the text expected below holds the hooks of the
    // other objects alone.
    FindObject("kept")->KeepAcrossScenes();
    Scenes::Current().Unloaded.Add([](const std::string& name) { heard.push_back("unloaded:" + name); });
    Scenes::Current().Loaded.Add([](const std::string& name) { heard.push_back("loaded:" + name); });
    // No steps fall while time stands still. The scale must also outlast the change of scene,
    // which the last line checks.
    Time::SetScale(0);
    Settle();

    LoadScene("Two");
    // The old scene finishes its frame and ends before the new one is created. Loaded comes when
    // the whole scene is enabled, but before the first Start.
    EXPECT_EQ(Heard(),
              "old.Frame old.After old.Disabled old.Destroyed unloaded:One z.Created z.Enabled y.Created y.Enabled "
              "x.Created x.Enabled loaded:Two z.Start y.Start x.Start");
    EXPECT_TRUE(FindObject("kept"));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Lifetime, GradualLoadShowsProgressWaitsWhenHeldAndAdds) {
    WriteContent({{"Room.scene.json", R"({"/room": {"Spy": {}}})"}, {"Broken.scene.json", R"({"/a": {"Spi": {}}})"}});
    LoadScene("Room");
    const std::shared_ptr<SceneLoad> load = Scenes::LoadGradually("Room", SceneMode::Add);
    // Holds the scene back at the door: loading goes on, Progress stays below 1, and no object of
    // it shows up even after a second.
    load->MayEnter = false;
    Frames(2);
    EXPECT_TRUE(load->Progress > 0 && load->Progress < 1);
    Play(1);
    EXPECT_EQ(FindAllInScene<Spy>(Inactive::Include).size(), 1u);
    load->MayEnter = true;
    Frames();
    EXPECT_TRUE(load->IsDone);

    // "Spi" is no type, so the load fails with an error that names the file.
    LoadScene("Broken");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken.scene.json")));
    EXPECT_EQ(FindAllInScene<Spy>().size(), 2u) << "a broken scene leaves the old one running";
    EXPECT_EQ(World::Current().ObjectCount(), 2);
}

TEST_F(Lifetime, WhatOutlivesTheEndIsReported) {
    // Creates an object while the engine is ending, too late to be taken down with the rest.
    AddSpy("a").On["Destroyed"] = [] { SceneObject::Create("Straggler"); };
    // Drops earlier warnings, so that the check sees those of the restart.
    TakeWarnings();
    Restart();
    EXPECT_THAT(TakeWarnings(), testing::Contains("Straggler is still alive at exit"));
}

}  // namespace
}  // namespace Platform
