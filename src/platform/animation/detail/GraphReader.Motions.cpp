/*
 * Turns what a state plays, written as a clip name, a map of keys, a blend or a pick, into a tree
 * of motions whose leaves hold indices into graph.Clips. ReadMotion chooses the form; ReadBlend
 * and ReadPick come back to it through ReadPart for nested motions, and ReadClip adds new clips to
 * the graph. MarkOwnTimes needs the finished tree of a state. GatherChannels needs the clips of
 * all layers, because it gives one numbering to the channels they move, and ReadMask builds on
 * that numbering.
 */
#include "platform/animation/detail/GraphReader.h"
#include "platform/core/Text.h"

namespace Platform {
namespace {

using Motion = AnimatorGraph::Motion;
using Property = AnimationChannel::Property;

void ForEachClip(Motion& motion, FunctionRef<void(Motion&)> visit) {
    if (motion.Type == Motion::Kind::Clip) visit(motion);
    for (Motion& part : motion.Parts) ForEachClip(part, visit);
}

/// One of "2", "true", "false" and "else", which is NaN because that equals nothing.
float ReadChoice(std::string_view text) {
    if (text == "else") return std::numeric_limits<float>::quiet_NaN();
    // These become 1 and 0, so "true" and "1" are the same place to the duplicate check in
    // ReadPick.
    if (text == "true" || text == "false") return text == "true";
    const std::optional<int> number = ParseNumber<int>(text);
    if (!number) throw Error("expected whole numbers, true, false or else");
    return static_cast<float>(*number);
}

}  // namespace

Motion GraphReader::ReadMotion(const Data& data, const Node& node, Graph::State& state) {
    if (data.IsNull()) return {};
    if (!data.IsMap()) return ReadClip(data, node);
    const bool isClip = data.Find("Clip"), isBlend = data.Find("Blend"), isPick = data.Find("Pick");
    if (isClip + isBlend + isPick > 1) throw Error("only one of \"Clip\", \"Blend\" and \"Pick\" can be given");
    if ((isBlend || isPick) != (data.Find("Of") != nullptr)) throw Error("\"Of\" goes with \"Blend\" or \"Pick\"");

    Motion motion = isBlend ? ReadBlend(data, node, state) : isPick ? ReadPick(data, node, state) : Motion();
    ReadKey(data, "Clip", [&](const Data& clip) { motion = ReadClip(clip, node); });
    // Runs after the parts have been read, so a "Loop" out here overrides those written further
    // in, and the clips' own settings.
    ReadKey(data, "Loop",
            [&](const Data& flag) { ForEachClip(motion, [&](Motion& clip) { clip.Loops = flag.AsBool(); }); });
    return motion;
}

Motion GraphReader::ReadPart(const Data& data, const Node& node, Graph::State& state) {
    if (data.IsMap()) AllowKeys(data, {"Clip", "Loop", "Blend", "Pick", "Of", "Speed"});
    Motion motion = ReadMotion(data, node, state);
    // Factors multiply through the tree: a part at speed 2 inside a part at -0.5 scales its clips
    // by -1. The "Speed" of a state goes to ReadSpeed instead, where it can follow a parameter.
    ReadKey(data, "Speed", [&](const Data& speed) {
        if (speed.AsFloat() == 0) speed.Reject("a speed other than 0");
        ForEachClip(motion, [&](Motion& clip) { clip.Speed *= speed.AsFloat(); });
    });
    return motion;
}

Motion GraphReader::ReadClip(const Data& data, const Node& node) {
    std::shared_ptr<const AnimationClip> clip;
    if (data.IsMap()) {
        clip = AnimationClip::FromKeys(data);
    } else {
        const std::string& name = data.AsText();
        // With the model "hero.glb", "Run" loads "hero.glb#Run"; a name that already has a '#' is
        // used as written.
        const bool isOfModel = !node.Model.empty() && name.find('#') == name.npos;
        clip = Content::Load<AnimationClip>(isOfModel ? node.Model + "#" + name : name).Shared();
    }
    // Matched by pointer, so a clip object that several motions share takes one entry. Motions
    // store the index, so entries must not be reordered or removed later.
    const size_t index = std::ranges::find(graph.Clips, clip, &Graph::Clip::Source) - graph.Clips.begin();
    if (index == graph.Clips.size()) graph.Clips.push_back({clip});
    graph.Travels |= !clip->Root.empty();
    return {.Type = Motion::Kind::Clip, .Clip = static_cast<int>(index), .Loops = clip->Loops};
}

Motion GraphReader::ReadBlend(const Data& data, const Node& node, Graph::State& state) {
    Motion blend;
    ReadKey(data, "Blend", [&](const Data& by) {
        if (by.IsList() && by.AsList().size() != 2) by.Reject("one parameter, or a list of two");
        blend.Type = by.IsList() ? Motion::Kind::Blend2D : Motion::Kind::Blend1D;
        blend.X = RequireParameter((by.IsList() ? by.AsList()[0] : by).AsText());
        if (by.IsList()) blend.Y = RequireParameter(by.AsList()[1].AsText());
    });
    const bool is2D = blend.Type == Motion::Kind::Blend2D;
    ReadKey(data, "Of", [&](const Data& list) {
        if (list.AsList().empty()) list.Reject("at least one motion");
        ReadEach(list, [&](const Data& row) {
            const Data::List& cells = row.AsList();
            if (cells.size() != (is2D ? 3 : 2)) row.Reject(is2D ? "[x, y, motion]" : "[value, motion]");
            const Vec2 point(cells[0].AsFloat(), is2D ? cells[1].AsFloat() : 0);
            if (std::ranges::find(blend.Points, point) != blend.Points.end()) throw Error("this place is taken");
            // Equal values were refused just above, so the points of a 1D blend rise strictly, as
            // in 0, 1.5, 4.
            if (!is2D && !blend.Points.empty() && point.x < blend.Points.back().x) throw Error("the values must rise");
            blend.Points.push_back(point);
            blend.Parts.push_back(ReadPart(cells.back(), node, state));
        });
    });
    return blend;
}

Motion GraphReader::ReadPick(const Data& data, const Node& node, Graph::State& state) {
    Motion pick{Motion::Kind::Pick};
    ReadKey(data, "Pick", [&](const Data& by) {
        const int parameter = RequireParameter(by.AsText());
        const Graph::Parameter::Kind kind = graph.Parameters[parameter].Type;
        if (kind != Graph::Parameter::Kind::Int && kind != Graph::Parameter::Kind::Bool) by.Reject("an int or a bool");
        // A place in state.PickedBy, not in graph.Parameters as in a blend. Picks by parameter 7,
        // then 3, then 7 again get 0, 1 and 0. A new parameter gives the size of the list, which
        // equals the limit once the list is full.
        pick.X = static_cast<int>(std::ranges::find(state.PickedBy, parameter) - state.PickedBy.begin());
        if (pick.X == Graph::MostPicks) throw Error("a state picks by at most {} parameters", Graph::MostPicks);
        if (pick.X == std::ssize(state.PickedBy)) state.PickedBy.push_back(parameter);
    });
    ReadKey(data, "Of", [&](const Data& choices) {
        if (choices.AsMap().empty()) choices.Reject("at least one motion");
        ReadEntries(choices, [&](const std::string& values, const Data& written) {
            // Read once and copied for each value, so "1, 2" gives two points with the same
            // motion.
            const Motion part = ReadPart(written, node, state);
            for (const std::string_view value : Split(values, ',')) {
                const Vec2 point(ReadChoice(Trim(value)), 0);
                if (std::ranges::find(pick.Points, point) != pick.Points.end()) throw Error("{} is taken", Trim(value));
                pick.Points.push_back(point);
                pick.Parts.push_back(part);
            }
        });
    });
    return pick;
}

/// From 1.5, "ShootSpeed" or "ShootSpeed * -0.5".
void GraphReader::ReadSpeed(const Data& data, Graph::State& state) const {
    if (!data.IsText()) {
        state.Speed = data.AsFloat();
        return;
    }
    const auto [name, factor] = SplitOnce(data.AsText(), '*');
    state.SpeedParameter = RequireParameter(name);
    if (!factor.empty()) state.Speed = Data::ParseLoosely(Trim(factor)).AsFloat();
}

/// A long idle in a blend would otherwise slow the steps of the walk that it is mixed with.
void GraphReader::MarkOwnTimes(Motion& motion) const {
    // Each choice is judged by itself. A pick inside a blend does not get here: its clips are
    // judged together with the rest of the blend.
    if (motion.Type == Motion::Kind::Pick) {
        for (Motion& part : motion.Parts) MarkOwnTimes(part);
        return;
    }
    const auto travels = [&](const Motion& clip) { return !graph.Clips[clip.Clip].Source->Root.empty(); };
    bool anyTravels = false;
    ForEachClip(motion, [&](Motion& clip) { anyTravels |= travels(clip); });
    // If the idle has an empty Root and the walk does not, a looping idle gets its own time. If no
    // clip has a Root, none does.
    ForEachClip(motion, [&](Motion& clip) { clip.OwnTime = anyTravels && clip.Loops && !travels(clip); });
}

void GraphReader::GatherChannels() {
    const auto indexOf = [&](const AnimationChannel& channel) {
        const auto isSame = [&](const AnimationChannel& other) { return other.IsSameProperty(channel); };
        return static_cast<int>(std::ranges::find_if(graph.Channels, isSame) - graph.Channels.begin());
    };
    for (const Graph::Clip& clip : graph.Clips) {
        for (const AnimationChannel& channel : clip.Source->Channels) {
            if (indexOf(channel) == std::ssize(graph.Channels)) graph.Channels.push_back(channel);
        }
    }
    // By path as well, so that parents are posed before their children.
    std::ranges::stable_sort(graph.Channels, {}, [](const AnimationChannel& c) { return std::tie(c.Target, c.Path); });

    // The indices are taken after the sort, which would otherwise move the channels away from
    // them. Missing lists the graph's channels that this clip does not have.
    for (Graph::Clip& clip : graph.Clips) {
        for (const AnimationChannel& channel : clip.Source->Channels) {
            clip.Channels.push_back(indexOf(channel));
            clip.Rotations += channel.Target == Property::Rotation;
        }
        for (int channel = 0; channel < std::ssize(graph.Channels); ++channel) {
            if (std::ranges::find(clip.Channels, channel) == clip.Channels.end()) clip.Missing.push_back(channel);
        }
    }
    for (const AnimationChannel& channel : graph.Channels) {
        // Relies on rotations sorting before all other targets. That is what makes an index into
        // RotationParents also an index into graph.Channels and into a layer's Mask.
        if (channel.Target != Property::Rotation) break;
        // Ancestors sort before their descendants, the deepest last, so the first match going back
        // is the nearest: "Hips" for "Hips/Spine/Arm" if no clip turns the spine. The added slash
        // keeps "Arm" from matching "Arm2/Hand". Without a match, the parent is -1.
        int parent = static_cast<int>(graph.RotationParents.size()) - 1;
        while (parent >= 0 && !channel.Path.starts_with(graph.Channels[parent].Path + "/")) --parent;
        graph.RotationParents.push_back(parent);
    }
}

void GraphReader::ReadMask(Graph::Layer& layer, const Data& data) const {
    layer.Mask.assign(graph.Channels.size(), data.Find("Mask") ? 0 : 1);
    const auto cover = [&](const std::string& name, float weight) {
        bool found = false;
        for (size_t i = 0; i < graph.Channels.size(); ++i) {
            // A name covers its bone and all below it: "Spine" takes in "Hips/Spine/Arm" but not
            // "Hips/Spine2". The last name to cover a channel sets its weight.
            if (std::ranges::count(Split(graph.Channels[i].Path, '/'), name) == 0) continue;
            layer.Mask[i] = Clamp01(weight);
            found = true;
        }
        if (!found) throw Error("no clip of this graph moves \"{}\"", name);
    };
    ReadKey(data, "Mask", [&](const Data& mask) {
        if (mask.IsText()) return cover(mask.AsText(), 1);
        ReadEntries(mask, [&](const std::string& name, const Data& weight) { cover(name, weight.AsFloat()); });
    });
    ReadKey(data, "Steady", [&](const Data& flag) {
        for (int i = 0; flag.AsBool() && i < std::ssize(graph.RotationParents); ++i) {
            const int parent = graph.RotationParents[i];
            // Finds the upper edge of the mask. If that covers "Spine" but not "Hips", the spine
            // is listed, while an arm below it is not, because its parent has weight.
            if (parent >= 0 && layer.Mask[i] > 0 && layer.Mask[parent] == 0) layer.Steadied.push_back(i);
        }
    });
}

}  // namespace Platform
