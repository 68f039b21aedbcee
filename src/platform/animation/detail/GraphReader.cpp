/*
 * Reads an animator graph from a data file into `graph`. The file itself is the first layer, and
 * further layers follow with the file's model and fade as defaults. For each layer, ReadGroup and
 * ReadNode build a temporary tree of nodes, from which ReadState appends the states; the
 * transitions are resolved once the whole tree stands, since they may name states written later.
 * Masks come last, when the clips of every layer are known.
 */
#include "platform/animation/detail/GraphReader.h"

#include "platform/core/Text.h"

namespace Platform {

void GraphReader::Read(const Data& file) {
    AllowKeys(file, {"Model", "Fade", "RealTime", "Parameters", "States", "Entry", "Any", "Behaviours", "Layers"});
    Node defaults;
    ReadKey(file, "RealTime", [&](const Data& flag) { graph.RealTime = flag.AsBool(); });
    ReadKey(file, "Fade", [&](const Data& seconds) { graph.Fade = seconds.AsFloat(); });
    ReadKey(file, "Model", [&](const Data& name) { defaults.Model = name.AsText(); });
    defaults.Fade = graph.Fade;
    if (!file.Find("States")) throw Error("a graph needs \"States\"");
    ReadLayer("", file, defaults);

    // Used twice, because a mask has one weight for each channel of the whole graph, and the
    // channels are gathered in between.
    const auto readLayers = [&](FunctionRef<void(const std::string&, const Data&)> read) {
        ReadKey(file, "Layers", [&](const Data& layers) { ReadEntries(layers, read); });
    };
    readLayers([&](const std::string& name, const Data& data) {
        AllowKeys(data, {"Mask", "Steady", "Graph", "Model", "Fade", "States", "Entry", "Any", "Behaviours"});
        if (!data.Find("States") && !data.Find("Graph")) throw Error("a layer needs \"States\" or a \"Graph\"");
        ReadLayer(name, data, defaults);
    });
    GatherChannels();
    int index = 0;
    // Starts at 1, since layer 0 is the file itself and has no mask to read. Both passes must go
    // through the layers in the same order.
    readLayers([&](const std::string&, const Data& data) { ReadMask(graph.Layers[++index], data); });
}

void GraphReader::ReadLayer(std::string name, const Data& data, const Node& defaults) {
    // Added before anything is read, because ReadState and Connect write to the last layer.
    graph.Layers.push_back({std::move(name)});
    // Children and ways point to this local node, so nothing that outlives the call may keep a
    // Node or a Way.
    Node top = defaults;
    top.Written = &data;
    ReadGroup(top, data);
    ReadWays(top);
    Connect(top);
    // Treats the start of the layer as a way into its top group. The fade is 0 unless an entry
    // gives its own.
    Expand({.Target = &top}, top, 0, graph.Layers.back().Entry);
}

void GraphReader::ReadNode(Node& node) {
    const Data& data = *node.Written;
    if (!data.Find("States") && !data.Find("Graph")) return ReadState(node);
    AllowKeys(data, {"Graph", "Model", "Fade", "States", "Entry", "Any", "To", "Then", "Behaviours"});
    ReadGroup(node, data);
}

void GraphReader::ReadGroup(Node& group, const Data& data) {
    if (data.Find("Graph") && data.Find("States")) throw Error("a group has \"States\" or a \"Graph\", not both");
    ReadKey(data, "Model", [&](const Data& name) { group.Model = name.AsText(); });
    ReadKey(data, "Fade", [&](const Data& seconds) { group.Fade = seconds.AsFloat(); });
    // Come before "Graph" and "States", whose motions, speeds and conditions fail on a name that
    // is not declared yet.
    ReadKey(data, "Parameters", [&](const Data& parameters) {
        ReadEntries(parameters, [&](const std::string& name, const Data& kind) { ReadParameter(name, kind); });
    });
    ReadBehaviours(group, data);
    // The file is read into this same group, so its own "Model" or "Fade" replaces the group's,
    // while its behaviours are added after them.
    ReadKey(data, "Graph", [&](const Data& name) { Include(group, name.AsText()); });
    ReadKey(data, "States", [&](const Data& states) {
        if (states.AsMap().empty()) states.Reject("at least one state");
        ReadEntries(states, [&](const std::string& name, const Data& written) {
            // "Exit" means leaving the group, '/' separates the names in a path, and a '#' is cut
            // off the target of a way.
            if (name == "Exit" || name.find_first_of("/#") != name.npos) throw Error("cannot be the name of a state");
            // The child copies the group's model, fade and behaviours here, so these must be
            // complete by now. The top adds no name to the path, which gives "Combat/Aim".
            ReadNode(group.Children.emplace_back(Node{.Name = name,
                                                      .Path = group.Parent ? group.Path + "/" + name : name,
                                                      .Written = &written,
                                                      .Parent = &group,
                                                      .Model = group.Model,
                                                      .Fade = group.Fade,
                                                      .Behaviours = group.Behaviours}));
        });
    });
}

void GraphReader::Include(Node& group, const std::string& fileName) {
    // Holds just the files that are being read at the moment, so two groups side by side can
    // include the same one.
    if (std::ranges::find(including, fileName) != including.end()) throw Error("{} includes itself", fileName);
    // Nodes keep pointers into this data until their ways are read, so `includedFiles` must not
    // move its elements when a nested include adds another.
    const Data& file = includedFiles.emplace_back(Content::Current().Require(fileName, Graph::Endings).ReadData());
    AllowKeys(file, {"Model", "Fade", "RealTime", "Parameters", "States", "Entry", "Any", "Behaviours"});
    if (!file.Find("States")) throw Error("{} has no \"States\"", fileName);
    group.Included = &file;
    including.push_back(fileName);
    ReadGroup(group, file);
    including.pop_back();
}

void GraphReader::ReadState(Node& node) {
    const Data& data = *node.Written;
    if (data.IsMap()) {
        AllowKeys(data,
                  {"Clip", "Loop", "Blend", "Pick", "Of", "Repick", "Speed", "Events", "Behaviours", "To", "Then"});
    }
    Graph::State state{node.Name, node.Path};
    state.Plays = ReadMotion(data, node, state);
    MarkOwnTimes(state.Plays);
    ReadKey(data, "Speed", [&](const Data& speed) { ReadSpeed(speed, state); });
    // Comes after ReadMotion, which fills PickedBy.
    ReadKey(data, "Repick", [&](const Data& flag) {
        if (state.PickedBy.empty()) throw Error("needs a \"Pick\"");
        if (flag.AsBool()) state.RepickFade = node.Fade;
    });
    ReadKey(data, "Events", [&](const Data& events) {
        ReadEntries(events, [&](const std::string& method, const Data& phase) {
            if (phase.AsFloat() != Clamp01(phase.AsFloat())) phase.Reject("a normalised time from 0 to 1");
            // "Step#1" and "Step#2" both call "Step", so one method can be given several times.
            state.Events.push_back({phase.AsFloat(), std::string(SplitOnce(method, '#').first)});
        });
        std::ranges::stable_sort(state.Events, {}, &AnimationEvent::Phase);
    });
    ReadBehaviours(node, data);
    state.Behaviours = node.Behaviours;

    std::vector<Graph::State>& states = graph.Layers.back().States;
    // An index of 0 or more is also how Connect and Expand tell a state from a group.
    node.State = static_cast<int>(states.size());
    states.push_back(std::move(state));
}

void GraphReader::ReadBehaviours(Node& node, const Data& data) {
    ReadKey(data, "Behaviours", [&](const Data& list) {
        ReadEach(list, [&](const Data& written) {
            std::shared_ptr<StateBehaviour> behaviour;
            Codec<decltype(behaviour)>::Read(behaviour, written, {});
            if (!behaviour || typeid(*behaviour) == typeid(StateBehaviour)) written.Reject("a \"type\"");
            // Stored as an index, which the nodes below copy, so all states in a group refer to
            // the same behaviour object.
            node.Behaviours.push_back(static_cast<int>(graph.Behaviours.size()));
            graph.Behaviours.push_back(std::move(behaviour));
        });
    });
}

/// From "float", "bool = true", "int = 2" or "trigger". The first file to declare a parameter sets its default.
void GraphReader::ReadParameter(const std::string& name, const Data& data) {
    using Kind = Graph::Parameter::Kind;
    static const OrderedMap<std::string_view, Kind> Kinds{
        {"float", Kind::Float}, {"int", Kind::Int}, {"bool", Kind::Bool}, {"trigger", Kind::Trigger}};
    const auto [kindName, start] = SplitOnce(data.AsText(), '=');
    const Kind* kind = Kinds.Find(Trim(kindName));
    if (!kind) data.Reject("float, int, bool or trigger");

    Graph::Parameter parameter{name, *kind};
    if (!start.empty()) {
        const Data value = Data::ParseLoosely(Trim(start));
        parameter.Default = *kind == Kind::Float ? value.AsFloat()
                            : *kind == Kind::Int ? value.AsInteger()
                                                 : value.AsBool();
    }
    // Declaring a parameter again is fine if the kind is the same; the new default is parsed but
    // not used.
    if (const int known = graph.FindParameter(name); known >= 0) {
        if (graph.Parameters[known].Type != *kind) throw Error("is of another kind in the graph that includes this");
        return;
    }
    // Both lists grow together, so that one index serves for a parameter and its id.
    graph.Parameters.push_back(parameter);
    graph.ParameterIds.emplace_back(name);
}

int GraphReader::RequireParameter(std::string_view name) const {
    const int index = graph.FindParameter(Trim(name));
    if (index < 0) throw Error("there is no parameter \"{}\"", Trim(name));
    return index;
}

}  // namespace Platform
