/*
 * Looks up a road point's link to a neighbour by address, not by position, and registers the types
 * that make up a road map's text.
 */
#include "city/traffic/roads/RoadPoint.h"

namespace Game::Traffic {

const RoadLink* RoadPoint::LinkTo(const RoadPoint* toNode) const {
    for (const RoadLink* link : RoadLinks) {
        // Slots can be null while a bake is still filling them.
        if (link && link->Link == toNode) return link;
    }
    return nullptr;
}

float RoadPoint::GetSpaceLineWidthToNode(const RoadPoint* toNode) const {
    const RoadLink* link = LinkTo(toNode);
    return link ? link->SpacerLineWidth : 0;
}

void RegisterRoadMapTypes() {
    KorvaSerializier::Register<RoadPoint>("Game.Traffic.RoadPoint");
    KorvaSerializier::Register<RoadLink>("Game.Traffic.RoadLink");
    KorvaSerializier::Register<RoadMap>("Game.Traffic.RoadPoint[]");
}

}  // namespace Game::Traffic
