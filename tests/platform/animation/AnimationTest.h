#pragma once

#include "platform/animation/Animator.h"
#include "support/EngineTest.h"

namespace Platform {

/// Has a field for clips to write and methods for their events, and keeps count.
class Dial final : public Component {
public:
    float Value = 0;
    int Writes = 0;
    std::string Heard;

    static void Describe(Fields<Dial>& fields) {
        fields.Add("Value", &Dial::GetValue, &Dial::SetValue);
        fields.Watch("writes", &Dial::Writes);
        fields.Method("A", &Dial::A);
        fields.Method("B", &Dial::B);
        fields.Method("Vanish", &Dial::Vanish);
    }

private:
    float GetValue() const { return Value; }
    void SetValue(float value) {
        Value = value;
        ++Writes;
    }
    void A() { Heard += 'A'; }
    void B() { Heard += 'B'; }
    void Vanish() { Object().SetActive(false); }
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() { Types::Register<Dial>(); }

    static Asset<AnimatorGraph> GraphOf(std::string_view json) {
        return Asset(AnimatorGraph::FromData(Data::Parse(json)));
    }

    /// An object with a dial and an animator.
    Animator& Make(std::string_view graph, std::string_view object = "{}") {
        Animator& animator = Build(object).Add<Animator>();
        animator.Object().Add<Dial>();
        animator.SetGraph(GraphOf(graph));
        return animator;
    }

    /// The same with a person on a child, as characters have it.
    Animator& MakePerson(std::string_view graph) { return Make(graph, R"({"/Look": {"model": "Hero"}})"); }

    /// m/s, straight from the keys in the model.
    static float SpeedOfClip(std::string_view name) {
        const Asset<Model> model = Content::Load<Model>("Clips");
        for (const Model::Channel& channel :
             std::ranges::find(model->Animations, name, &Model::Animation::Name)->Channels) {
            if (model->Nodes[channel.Node].Name != "metarig" || channel.Target != Model::Channel::Property::Position)
                continue;
            return Distance(channel.Values.front(), channel.Values.back()) / channel.Times.back();
        }
        throw Error("{} does not travel", name);
    }
};

}  // namespace Platform
