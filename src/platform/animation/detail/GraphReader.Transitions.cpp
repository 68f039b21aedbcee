/*
 * Turns the written transitions into one flat, ordered list for each state. ReadWays goes through
 * the finished tree of nodes and parses each list into ways, whose target is a state, a group, or
 * null for "Exit". Connect collects the ways that apply to a state, and Expand replaces groups and
 * exits with the states they lead to. A condition is a list of alternatives, each a list of tests
 * that must all hold.
 */
#include "platform/animation/detail/GraphReader.h"
#include "platform/core/Text.h"

namespace Platform {
namespace {

using ParameterKind = AnimatorGraph::Parameter::Kind;
using Is = AnimatorGraph::Test::Is;

/// The longer signs come first, so that "<=" is not taken for "<".
constexpr std::pair<std::string_view, Is> Comparisons[] = {{"==", Is::Equal},  {"!=", Is::Unequal},
                                                           {"<=", Is::AtMost}, {">=", Is::AtLeast},
                                                           {"<", Is::Less},    {">", Is::Greater}};

/// A number, or the range [low, high] as its low end and how far above it the high end lies.
std::pair<float, float> ReadSpan(const Data& data) {
    // A plain number has no spread, and [1, 3] gives 1 and 2.
    if (!data.IsList()) return {data.AsFloat(), 0};
    const auto& ends = data.AsList();
    if (ends.size() != 2 || ends[1].AsFloat() < ends[0].AsFloat()) data.Reject("a number, or a range [low, high]");
    return {ends[0].AsFloat(), ends[1].AsFloat() - ends[0].AsFloat()};
}

std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + separator.size())) {
        pieces.push_back(Trim(text.substr(0, at)));
    }
    pieces.push_back(Trim(text));
    return pieces;
}

}  // namespace

void GraphReader::ReadWays(Node& node) const {
    // The ways written on the group itself go ahead of those from the file it includes, and the
    // order is kept all the way into the transitions.
    for (const Data* data : {node.Written, node.Included}) {
        if (!data) continue;
        const auto read = [&](std::string_view key, std::vector<Way>& ways, const Node* scope, bool needsReason) {
            ReadKey(*data, key, [&](const Data& list) {
                for (Way& way : ReadWayList(list, *scope, needsReason)) {
                    const bool leadsInside = way.Target && way.Target != &node && way.Target->IsWithin(node);
                    // Expand relies on this: each entry that it follows leads deeper, so it must
                    // arrive at a state. "Exit" has no target and is refused too.
                    if (&ways == &node.Entry && !leadsInside) throw Error("an entry must lead into its group");
                    ways.push_back(std::move(way));
                }
            });
        };
        read("Entry", node.Entry, &node, false);
        read("Any", node.Any, &node, true);
        // These lead to the node's siblings, so names are looked up from its parent. The top of a
        // layer has no parent, but the keys allowed there leave out "To" and "Then".
        read("To", node.To, node.Parent, true);
        read("Then", node.Then, node.Parent, false);
    }
    for (Node& child : node.Children) {
        FieldError::Blame("States." + child.Name, *child.Written, [&] { ReadWays(child); });
    }
}

std::vector<GraphReader::Way> GraphReader::ReadWayList(const Data& data, const Node& scope, bool needsReason) const {
    if (data.IsText() && !needsReason) return {ReadWay(data.AsText(), "", scope)};
    std::vector<Way> ways;
    ReadEntries(data, [&](const std::string& target, const Data& written) {
        // Whatever follows a '#' is dropped, so the keys "Idle" and "Idle#2" give two ways to one
        // state.
        const Way& way = ways.emplace_back(ReadWay(SplitOnce(target, '#').first, written, scope));
        // An empty first alternative means that there is no condition. Without a delay as well,
        // such a way would be open at any moment.
        if (needsReason && way.When[0].empty() && way.After + way.AfterSpread == 0)
            throw Error("needs a condition, or \"After\"");
    });
    return ways;
}

GraphReader::Way GraphReader::ReadWay(std::string_view target, const Data& data, const Node& scope) const {
    Way way{target == "Exit" ? nullptr : &FindNode(target, scope)};
    if (!data.IsMap()) {
        way.When = ReadCondition(data.AsText());
        return way;
    }
    AllowKeys(data, {"When", "After", "Fade", "Offset", "InStep", "Except"});
    ReadKey(data, "When", [&](const Data& text) { way.When = ReadCondition(text.AsText()); });
    ReadKey(data, "After", [&](const Data& time) { std::tie(way.After, way.AfterSpread) = ReadSpan(time); });
    // Stays unset if it is not written, which Expand tells apart from a fade of 0.
    ReadKey(data, "Fade", [&](const Data& seconds) { way.Fade = seconds.AsFloat(); });
    ReadKey(data, "Offset", [&](const Data& time) {
        const auto [low, spread] = ReadSpan(time);
        way.Offset = low;
        way.OffsetSpread = spread;
    });
    ReadKey(data, "InStep", [&](const Data& flag) { way.InStep = flag.AsBool(); });
    ReadKey(data, "Except", [&](const Data& names) {
        ReadEach(names, [&](const Data& name) { way.Except.push_back(&FindNode(name.AsText(), scope)); });
    });
    return way;
}

/// Looks in the group, then in those around it.
const GraphReader::Node& GraphReader::FindNode(std::string_view path, const Node& scope) {
    const Node* node = &scope;
    for (const std::string_view name : Split(path, '/')) {
        const auto child = std::ranges::find(node->Children, name, &Node::Name);
        if (child != node->Children.end()) {
            node = &*child;
        } else if (scope.Parent) {
            // Starts over with the whole path one group further out. If this group has a "Combat"
            // without an "Aim", "Combat/Aim" can still be found around it.
            return FindNode(path, *scope.Parent);
        } else {
            throw Error("there is no state \"{}\"", path);
        }
    }
    return *node;
}

std::vector<GraphReader::Tests> GraphReader::ReadCondition(std::string_view text) const {
    // One alternative without tests holds at any time, whereas a list without alternatives would
    // make Expand produce no transition.
    if (Trim(text).empty()) return {Tests()};
    std::vector<Tests> alternatives;
    // "&&" binds tighter: "A && !B || C > 2" becomes two alternatives, the first with two tests
    // and the second with one. There are no parentheses.
    for (const std::string_view alternative : SplitAt(text, "||")) {
        Tests& tests = alternatives.emplace_back();
        for (const std::string_view test : SplitAt(alternative, "&&")) tests.push_back(ReadTest(test));
    }
    return alternatives;
}

AnimatorGraph::Test GraphReader::ReadTest(std::string_view text) const {
    const auto isNumber = [&](int parameter) {
        const ParameterKind kind = graph.Parameters[parameter].Type;
        return kind == ParameterKind::Float || kind == ParameterKind::Int;
    };
    for (const auto& [sign, comparison] : Comparisons) {
        const std::vector<std::string_view> sides = SplitAt(text, sign);
        if (sides.size() != 2) continue;
        const int parameter = RequireParameter(sides[0]);
        const std::optional<float> value = ParseNumber<float>(sides[1]);
        if (!isNumber(parameter) || !value) throw Error("\"{}\" must compare a float or an int with a number", text);
        return {parameter, comparison, *value};
    }
    // Bools and triggers are compared with 0: "!Grounded" tests that it equals 0, and "Grounded"
    // that it does not.
    const bool negated = text.starts_with('!');
    const int parameter = RequireParameter(text.substr(negated));
    if (isNumber(parameter)) throw Error("\"{}\" is a number, and must be compared with one", text);
    return {parameter, negated ? Is::Equal : Is::Unequal, 0};
}

/// Gives each state all the transitions that apply to it: those of its groups from the outside in, then its own.
void GraphReader::Connect(const Node& node) {
    for (const Node& child : node.Children) Connect(child);
    if (node.State < 0) return;

    std::vector<Graph::Transition>& out = graph.Layers.back().States[node.State].Transitions;
    std::vector<const Node*> groups;
    for (const Node* group = node.Parent; group; group = group->Parent) groups.insert(groups.begin(), group);
    for (const Node* group : groups) {
        if (group->Parent) AddShared(group->To, *group->Parent, node, out);
        AddShared(group->Any, *group, node, out);
    }
    // Goes straight to Expand and not through AddShared, so a state that names itself here is
    // started again.
    for (const Way& way : node.To) Expand(way, *node.Parent, node.Fade, out);
    for (Way way : node.Then) {
        // Applies to a state's own "Then", even one with a condition. The "Then" of a group is
        // followed through its exit in Expand, and gets no such delay.
        if (way.After + way.AfterSpread == 0) way.After = 1;
        Expand(way, *node.Parent, node.Fade, out);
    }
}

/// A list that many states share reads like "if, else if": while the condition of the state that is playing holds,
/// that state is not started again, and the later ones are not looked at. Only a trigger starts it again.
void GraphReader::AddShared(std::span<const Way> ways, const Node& scope, const Node& from,
                            std::vector<Graph::Transition>& out) const {
    const auto isTrigger = [&](const Graph::Test& test) {
        return graph.Parameters[test.Parameter].Type == ParameterKind::Trigger && test.Comparison == Is::Unequal;
    };
    const size_t first = out.size();
    for (const Way& way : ways) {
        if (std::ranges::any_of(way.Except, [&](const Node* other) { return from.IsWithin(*other); })) continue;
        for (const Tests& tests : way.When) {
            // Alternatives are looked at one by one, as one may have a trigger and another not.
            // The entry with target -1 holds the place of the condition that keeps the state
            // playing; without tests, nothing is added.
            if (way.Target && from.IsWithin(*way.Target) && std::ranges::none_of(tests, isTrigger)) {
                if (!tests.empty()) out.push_back({.Target = -1, .Tests = tests});
                continue;
            }
            Way single = way;
            single.When = {tests};
            Expand(single, scope, scope.Fade, out);
        }
    }
    // Counts the entries after this one in the same list: three new ones get 2, 1 and 0. Entries
    // from lists added earlier are left alone.
    for (size_t i = first; i < out.size(); ++i) out[i].Overrules = static_cast<int>(out.size() - 1 - i);
}

/// Follows a way into groups and out of them until it arrives at states, gathering the conditions that it passes.
void GraphReader::Expand(const Way& way, const Node& scope, float usualFade, std::vector<Graph::Transition>& out) {
    if (way.Target && way.Target->State >= 0) {
        for (const Tests& tests : way.When) {
            out.push_back({way.Target->State, 0, tests, way.After, way.Fade.value_or(usualFade), way.Offset.value_or(0),
                           way.InStep, way.AfterSpread, way.OffsetSpread});
        }
        return;
    }
    // An exit from the top of a layer has nowhere further out to go, so it enters the layer anew
    // through its "Entry".
    const bool leaves = !way.Target && scope.Parent;
    const Node& group = way.Target ? *way.Target : scope;
    std::vector<Way> onward = leaves ? group.Then : group.Entry;
    // Where no condition holds, a group is entered at its first state, and left through the exit of the one around it.
    onward.push_back({leaves ? nullptr : &group.Children.front()});

    for (const Way& next : onward) {
        // The delays are not added up: 0.8 followed by 1 gives 1, along with the spread that
        // belongs to it.
        const Way& later = way.After >= next.After ? way : next;
        const Way& placed = way.Offset ? way : next;
        Way joined{.Target = next.Target,
                   .When = {},
                   .After = later.After,
                   .AfterSpread = later.AfterSpread,
                   .Fade = way.Fade ? way.Fade : next.Fade,
                   .Offset = placed.Offset,
                   .OffsetSpread = placed.OffsetSpread,
                   .InStep = way.InStep || next.InStep};
        // Both steps must hold, so each alternative of one is joined with each of the other: two
        // and three make six.
        for (const Tests& first : way.When) {
            for (const Tests& second : next.When) {
                Tests& both = joined.When.emplace_back(first);
                both.insert(both.end(), second.begin(), second.end());
            }
        }
        // The "Then" of a group names its siblings, so a further "Exit" must be taken from the
        // group around it.
        Expand(joined, leaves ? *scope.Parent : group, usualFade, out);
        // This onward way is open at any time, so those after it, including the fallback added
        // above, could never be chosen.
        if (next.When[0].empty() && next.After + next.AfterSpread == 0) return;
    }
}

}  // namespace Platform
