#pragma once

#include "foundation/serialization/KorvaSerializier.h"

namespace Game::Traffic {

struct RoadPoint;

/// One direction of a link between two points of a road map.
struct RoadLink {
    RoadPoint* Link = nullptr;  ///< owned by the map
    float SpacerLineWidth = 0;  ///< m from the link's centre line to the inner edge of lane 1: half the median

    static void DescribeStored(auto& fields) {
        fields.Add("Link", &RoadLink::Link);
        fields.Add("SpacerLineWidth", &RoadLink::SpacerLineWidth);
    }
};

/// A point of a baked road map: of the vehicle lanes or of the sidewalks. Every link has its reverse.
struct RoadPoint {
    /// "No limit" in the text, which must read back as the same float.
    static constexpr float NoSpeedLimit = std::numeric_limits<float>::max();

    Vec3 Point{0};
    std::vector<RoadLink*> RoadLinks;    ///< outgoing; their order matters to the lane queries
    int LineCount = 1;                   ///< lanes in each direction
    float SpeedLimit = NoSpeedLimit;     ///< km/h
    bool NotForStandartTraffic = false;  ///< only police and robots start here, never civilians

    static void DescribeStored(auto& fields) {
        fields.Add("Point", &RoadPoint::Point);
        fields.Add("RoadLinks", &RoadPoint::RoadLinks);
        fields.Add("LineCount", &RoadPoint::LineCount);
        fields.Add("SpeedLimit", &RoadPoint::SpeedLimit);
        fields.Add("NotForStandartTraffic", &RoadPoint::NotForStandartTraffic);
    }

    /// The spacer of the first link to that very point; 0 when there is none.
    float GetSpaceLineWidthToNode(const RoadPoint* toNode) const;
    /// The first link to that point, or none.
    const RoadLink* LinkTo(const RoadPoint* toNode) const;
};

/// What a road map's text holds at its top.
using RoadMap = std::vector<RoadPoint*>;

void RegisterRoadMapTypes();

}  // namespace Game::Traffic
