#pragma once

#include "city/traffic/roads/RoadPoint.h"

namespace Game::Traffic {

struct Node;

/// One direction of a link as it is authored.
struct NodeLink {
    Node* Link = nullptr;
    float SpacerLineWidth = 0;  ///< m, half the median
};

/// A point of a road graph as it is authored, before it is baked into a road map. Only the baker makes them: the game
/// itself knows road maps alone.
struct Node {
    Vec3 Position{0};             ///< in the world
    int LineCount = 1;            ///< lanes in each direction on the links that leave it
    float SpeedLimit = Infinity;  ///< km/h
    bool NotForStandartTraffic = false;
    float DebugSize = 10;  ///< m, as a debug picture draws it
    Color DebugColor{1, 1, 0, 0.5f};
    std::vector<Node*> Links;         ///< the older form of the links, read only by the migration
    std::vector<NodeLink> NodeLinks;  ///< in the order they were authored

    /// A new list of the linked nodes, in order.
    std::vector<Node*> GetLinkedNodesList() const;
    /// The spacer of the first link to that node; 0 when there is none.
    float GetSpaceLineWidthToNode(const Node* toNode) const;
};

struct NodeHelper {
    /// The last link in the list to that node, or none.
    static NodeLink* FindLink(std::vector<NodeLink>& linkList, const Node* exampleNode);
};

}  // namespace Game::Traffic
