/*
 * Bakes authored nodes into road points in two passes and serializes the result. The first pass
 * walks the node graph and gives each node that has links one point with the same links in the
 * same order. The second cuts long links into pieces, which needs the finished links of both ends,
 * so it starts only after the whole walk. Nodes must be cured beforehand, since the walk
 * dereferences link targets and the division relies on each link having its reverse.
 */
#include <ranges>

#include "city/traffic/roads/RoadMapPreprocessor.h"

#include "city/traffic/TrafficManager.h"

namespace Game::Traffic {

namespace {

constexpr float SamePlace = 1e-5f;  ///< m; closer points give no direction

}  // namespace

void RoadMapPreprocessor::CureNodes(std::span<Node* const> nodes) {
    for (Node* node : nodes) {
        std::vector<size_t> broken;
        for (size_t i = 0; i < node->NodeLinks.size(); ++i) {
            // The reverse link gets the same spacer. It goes to the other node's list, because a
            // self-link has already been skipped, so this loop's own list doesn't grow.
            const NodeLink link = node->NodeLinks[i];
            if (!link.Link || link.Link == node) {
                broken.push_back(i);
                continue;
            }
            if (!std::ranges::count(link.Link->GetLinkedNodesList(), node))
                link.Link->NodeLinks.push_back({node, link.SpacerLineWidth});
        }
        // Erasing from the highest index down keeps the remaining indices valid. With 1 and 3
        // broken, erasing 1 first would shift the link at 3 to 2.
        for (const size_t index : broken | std::views::reverse) node->NodeLinks.erase(node->NodeLinks.begin() + index);
    }
}

// Copies entries unchecked, null and one-way ones included, so CureNodes has to come after it. A
// second call appends the same links again.
void RoadMapPreprocessor::ProblemFixer(std::span<Node* const> nodes) {
    for (Node* node : nodes) {
        for (Node* linked : node->Links) node->NodeLinks.push_back({linked, 0});
    }
}

std::string RoadMapPreprocessor::PrebuildRoadPoints(const std::vector<Node*>* nodes) {
    // Returns before the clearing, so the points and text of the last bake remain.
    if (!nodes) return {};
    usedNodes.clear();
    nodeToPoints.clear();
    nodePoints.clear();
    points.clear();
    for (Node* node : *nodes) WalkNodes(node);
    usedRPs.clear();
    // Goes over nodePoints, not points, because the division appends its new points to points, and
    // that could invalidate the iteration.
    for (RoadPoint* point : nodePoints) DivideLongLinks(point);
    serializedMap = KorvaSerializier::JSONSerialize(points);
    return serializedMap;
}

RoadPoint* RoadMapPreprocessor::NewPoint() {
    RoadPoint* point = madePoints.emplace_back(std::make_unique<RoadPoint>()).get();
    points.push_back(point);
    return point;
}

RoadLink* RoadMapPreprocessor::NewLink(RoadPoint* to, float spacer) {
    return madeLinks.emplace_back(std::make_unique<RoadLink>(RoadLink{to, spacer})).get();
}

// Marks the node as used and maps it before its links are followed, which is what ends the walk on
// a cycle. The link slots start null, and WalkNodes fills slot i from node link i.
RoadPoint* RoadMapPreprocessor::MakePoint(const Node& node) {
    usedNodes.insert(&node);
    RoadPoint* point = NewPoint();
    point->Point = node.Position;
    point->LineCount = node.LineCount;
    point->SpeedLimit = std::isinf(node.SpeedLimit) ? RoadPoint::NoSpeedLimit : node.SpeedLimit;
    point->NotForStandartTraffic = node.NotForStandartTraffic;
    point->RoadLinks.resize(node.NodeLinks.size());
    nodeToPoints.emplace(&node, point);
    nodePoints.push_back(point);
    return point;
}

// Depth first, as a recursion would go, but on a list of its own: a street may be a chain of thousands of nodes.
void RoadMapPreprocessor::WalkNodes(Node* first) {
    if (usedNodes.contains(first) || first->NodeLinks.empty()) return;
    struct Visit {
        const Node* From;
        RoadPoint* Point;
        size_t Next = 0;
        bool WalkedNext = false;
    };
    std::vector<Visit> path{{first, MakePoint(*first)}};
    while (!path.empty()) {
        Visit& visit = path.back();
        if (visit.Next == visit.From->NodeLinks.size()) {
            path.pop_back();
            continue;
        }
        const Node* linked = visit.From->NodeLinks[visit.Next].Link;
        if (!visit.WalkedNext && !usedNodes.contains(linked) && !linked->NodeLinks.empty()) {
            // Set before the push, which may move the vector's elements and leave visit dangling.
            visit.WalkedNext = true;
            path.push_back({linked, MakePoint(*linked)});
            continue;
        }
        const auto target = nodeToPoints.find(linked);
        if (target == nodeToPoints.end())
            throw Error("The road node at {} links to the node at {}, which has no links", visit.From->Position,
                        linked->Position);
        visit.Point->RoadLinks[visit.Next] = NewLink(target->second, visit.From->GetSpaceLineWidthToNode(linked));
        ++visit.Next;
        visit.WalkedNext = false;
    }
}

// The end that is visited first divides the link for both directions. Inserted points count as
// used at once, so the far end later skips the pieces.
void RoadMapPreprocessor::DivideLongLinks(RoadPoint* rp) {
    if (!usedRPs.insert(rp).second) return;
    for (size_t i = 0; i < rp->RoadLinks.size(); ++i) {
        RoadLink* link = rp->RoadLinks[i];
        RoadPoint* to = link->Link;
        if (usedRPs.contains(to)) continue;
        const float distance = Distance(rp->Point, to->Point);
        if (distance <= TrafficManager::NodesMaxDistance) continue;
        // If the limit were 10 m, a 25 m link would get 2 points and 3 pieces of about 8.33 m.
        // Dividing by count + 1 keeps each piece under the limit.
        const int count = std::max(1, static_cast<int>(distance / TrafficManager::NodesMaxDistance));
        const float step = distance / static_cast<float>(count + 1);
        const Vec3 direction = distance <= SamePlace ? Vec3(0) : (to->Point - rp->Point) / distance;
        // Must be read before the links are redirected below, as the lookup goes by target.
        // Spacers of 2 and 4 give 3 on each piece, both ways.
        const float spacer = (to->GetSpaceLineWidthToNode(rp) + rp->GetSpaceLineWidthToNode(to)) / 2;

        RoadPoint* previous = rp;
        for (int k = 1; k <= count; ++k) {
            RoadPoint* inserted = NewPoint();
            inserted->Point = rp->Point + direction * (step * static_cast<float>(k));
            inserted->LineCount = rp->LineCount;
            inserted->NotForStandartTraffic = previous->NotForStandartTraffic && to->NotForStandartTraffic;
            // Slot 0 leads back towards rp. Slot 1 leads onward and stays null until the next
            // point, or the far end, is known.
            inserted->RoadLinks = {NewLink(previous, spacer), nullptr};
            if (previous == rp) {
                *link = {inserted, spacer};
            } else {
                previous->RoadLinks[1] = NewLink(inserted, spacer);
            }
            usedRPs.insert(inserted);
            previous = inserted;
        }
        // Redirects one reverse link only. Where two links join the same points, the second one's
        // chain then finds the second reverse still pointing at rp.
        for (RoadLink* back : to->RoadLinks) {
            if (back->Link != rp) continue;
            *back = {previous, spacer};
            break;
        }
        // At least one point was inserted, so previous isn't rp here and does have a slot 1.
        previous->RoadLinks[1] = NewLink(to, spacer);
    }
}

}  // namespace Game::Traffic
