#pragma once

#include <deque>
#include <list>

#include "platform/animation/AnimatorGraph.h"
#include "platform/animation/detail/Values.h"

namespace Platform {

/// Turns what a graph file says into flat lists of states and transitions, and raises an error at its first mistake.
class GraphReader {
public:
    explicit GraphReader(AnimatorGraph& graph) : graph(graph) {}

    void Read(const Data& file);

private:
    using Graph = AnimatorGraph;
    using Tests = std::vector<Graph::Test>;

    struct Node;

    /// A transition as it is written, which may lead to a group or out of one.
    struct Way {
        const Node* Target = nullptr;  ///< null for "Exit"
        std::vector<Tests> When{1};    ///< alternatives
        float After = 0, AfterSpread = 0;
        std::optional<float> Fade, Offset;
        float OffsetSpread = 0;
        bool InStep = false;
        std::vector<const Node*> Except;
    };

    /// A state, or a group of them.
    struct Node {
        std::string Name, Path;
        const Data* Written = nullptr;
        const Data* Included = nullptr;  ///< the file that a group's "Graph" names
        const Node* Parent = nullptr;
        std::list<Node> Children;
        int State = -1;
        std::string Model;
        float Fade = 0;
        std::vector<int> Behaviours;  ///< its own and those of its groups
        std::vector<Way> Entry, Any, To, Then;

        bool IsWithin(const Node& other) const { return this == &other || (Parent && Parent->IsWithin(other)); }
    };

    // States and groups
    void ReadLayer(std::string name, const Data& data, const Node& defaults);
    void ReadNode(Node& node);
    void ReadGroup(Node& group, const Data& data);
    void Include(Node& group, const std::string& fileName);
    void ReadState(Node& node);
    void ReadBehaviours(Node& node, const Data& data);
    void ReadParameter(const std::string& name, const Data& data);
    int RequireParameter(std::string_view name) const;

    // Motions, channels and masks
    Graph::Motion ReadMotion(const Data& data, const Node& node, Graph::State& state);
    Graph::Motion ReadPart(const Data& data, const Node& node, Graph::State& state);
    Graph::Motion ReadClip(const Data& data, const Node& node);
    Graph::Motion ReadBlend(const Data& data, const Node& node, Graph::State& state);
    Graph::Motion ReadPick(const Data& data, const Node& node, Graph::State& state);
    void ReadSpeed(const Data& data, Graph::State& state) const;
    void MarkOwnTimes(Graph::Motion& motion) const;
    void GatherChannels();
    void ReadMask(Graph::Layer& layer, const Data& data) const;

    // Transitions
    void ReadWays(Node& node) const;
    std::vector<Way> ReadWayList(const Data& data, const Node& scope, bool needsReason) const;
    Way ReadWay(std::string_view target, const Data& data, const Node& scope) const;
    static const Node& FindNode(std::string_view path, const Node& scope);
    std::vector<Tests> ReadCondition(std::string_view text) const;
    Graph::Test ReadTest(std::string_view text) const;
    void Connect(const Node& node);
    void AddShared(std::span<const Way> ways, const Node& scope, const Node& from,
                   std::vector<Graph::Transition>& out) const;
    static void Expand(const Way& way, const Node& scope, float usualFade, std::vector<Graph::Transition>& out);

    Graph& graph;
    std::deque<Data> includedFiles;
    std::vector<std::string> including;  ///< the files being read, to notice a circle
};

}  // namespace Platform
