#pragma once

#include <unordered_map>
#include <unordered_set>

#include "city/traffic/roads/Node.h"

namespace Game::Traffic {

/// Bakes one authored graph into the text of a road map: cures its links, turns its nodes into road points, and
/// divides the links that are longer than TrafficManager::NodesMaxDistance.
class RoadMapPreprocessor {
public:
    /// Makes every link two-way and drops the links to nothing or to the node itself. Duplicates stay.
    static void CureNodes(std::span<Node* const> nodes);
    /// Appends each node of the older `Links` lists to `NodeLinks`, with no spacer.
    static void ProblemFixer(std::span<Node* const> nodes);

    /// The road map's text of cured nodes, or an empty one for no array. A link to a node without links of its own
    /// raises an error that names the node's position.
    std::string PrebuildRoadPoints(const std::vector<Node*>* nodes);

    /// The points of the last bake, in the order they were made; they live as long as this.
    const std::vector<RoadPoint*>& Points() const { return points; }
    const std::string& SerializedMap() const { return serializedMap; }

private:
    void WalkNodes(Node* first);
    RoadPoint* MakePoint(const Node& node);
    RoadPoint* NewPoint();
    RoadLink* NewLink(RoadPoint* to, float spacer);
    void DivideLongLinks(RoadPoint* rp);

    std::vector<RoadPoint*> points;
    std::unordered_set<const Node*> usedNodes;
    std::unordered_set<const RoadPoint*> usedRPs;
    std::unordered_map<const Node*, RoadPoint*> nodeToPoints;
    std::vector<RoadPoint*> nodePoints;  ///< those of nodeToPoints, in the order they were made
    std::string serializedMap;

    std::vector<std::unique_ptr<RoadPoint>> madePoints;
    std::vector<std::unique_ptr<RoadLink>> madeLinks;
};

}  // namespace Game::Traffic
