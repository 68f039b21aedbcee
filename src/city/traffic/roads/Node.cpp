/*
 * Looks up an authored node's links by target.
 */
#include <ranges>

#include "city/traffic/roads/Node.h"

namespace Game::Traffic {

std::vector<Node*> Node::GetLinkedNodesList() const {
    std::vector<Node*> linked;
    linked.reserve(NodeLinks.size());
    for (const NodeLink& link : NodeLinks) linked.push_back(link.Link);
    return linked;
}

float Node::GetSpaceLineWidthToNode(const Node* toNode) const {
    const auto found = std::ranges::find(NodeLinks, toNode, &NodeLink::Link);
    // A link without a median also gives 0, so 0 does not prove that the link is absent.
    return found == NodeLinks.end() ? 0 : found->SpacerLineWidth;
}

NodeLink* NodeHelper::FindLink(std::vector<NodeLink>& linkList, const Node* exampleNode) {
    const auto found = std::ranges::find(linkList | std::views::reverse, exampleNode, &NodeLink::Link);
    // Points into the caller's vector, so it is valid only until that vector reallocates.
    return found == std::ranges::rend(linkList) ? nullptr : &*found;
}

}  // namespace Game::Traffic
