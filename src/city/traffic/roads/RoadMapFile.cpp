#include "city/traffic/roads/RoadMapFile.h"

#include <unordered_map>
#include <unordered_set>

namespace Game::Traffic {

namespace {

using Kind = JsonDocument::Kind;

float MemberFloat(const JsonNode& node, std::string_view key) {
    const JsonNode* member = node.Find(key);
    if (!member) throw Error("no \"{}\"", key);
    return KorvaReader::Float(*member);
}

}  // namespace

std::shared_ptr<RoadMapFile> RoadMapFile::Read(std::string_view text, std::string_view fileName) {
    auto file = std::make_shared<RoadMapFile>();
    std::string damage;
    try {
        const JsonDocument document(text);
        file->owner = KorvaReader(document).ReadRoot(StoredTypeOf<RoadMap>());
        file->Points = *static_cast<const RoadMap*>(file->owner.get());
    } catch (const Error& error) {
        damage = error.what();
        file->Points.clear();
        file->Salvage(text);
    }
    file->KeepSound(fileName, damage);
    return file;
}

// Reads what it can of a text that does not read as a whole, point by point, from the nodes of its sound pieces: what
// comes before the first fault, then each point that begins after a fault and reads to its end.
void RoadMapFile::Salvage(std::string_view text) {
    constexpr std::string_view PointBegins = R"({"Point")";
    std::vector<JsonDocument> pieces;
    for (size_t from = 0; from < text.size();) {
        size_t read = 0;
        if (std::optional<JsonDocument> piece = JsonDocument::Prefix(text.substr(from), read))
            pieces.push_back(std::move(*piece));
        from = text.find(PointBegins, from + std::max<size_t>(read, 1));
    }
    const auto forEachNode = [&](auto&& visit) {
        for (const JsonDocument& piece : pieces) {
            for (const JsonNode& node : piece.Nodes()) visit(node);
        }
    };

    // An object writes its id after its members, so one that was cut short has lost it. The ids count the points and
    // links in the order they are written, which gives it back to those of the first piece, which begins the text.
    std::unordered_map<std::string, const JsonNode*> definitions;
    forEachNode([&](const JsonNode& node) {
        if (const JsonNode* id = node.Find("$id")) definitions.emplace(id->Text, &node);
    });
    int counted = 0;
    for (const JsonNode& node : pieces.empty() ? std::span<const JsonNode>() : pieces.front().Nodes()) {
        if (node.Is != Kind::Object || node.Find("$ref") || !(node.Find("Point") || node.Find("Link"))) continue;
        const std::string id = std::to_string(counted++);
        if (!node.Find("$id")) definitions.emplace(id, &node);
    }
    const auto resolve = [&](const JsonNode* node) -> const JsonNode* {
        const JsonNode* reference = node ? node->Find("$ref") : nullptr;
        if (!reference) return node;
        const auto found = definitions.find(reference->Text);
        return found == definitions.end() ? nullptr : found->second;
    };

    std::unordered_map<const JsonNode*, RoadPoint*> pointOf;
    std::vector<const JsonNode*> pointNodes;
    // A point cut short after its position keeps what it had; what it lacks takes the safe default, one lane.
    forEachNode([&](const JsonNode& node) {
        const JsonNode* position = node.Is == Kind::Object && !node.Find("$ref") ? node.Find("Point") : nullptr;
        if (!position) return;
        try {
            auto point = std::make_unique<RoadPoint>();
            point->Point = {MemberFloat(*position, "x"), MemberFloat(*position, "y"), MemberFloat(*position, "z")};
            if (const JsonNode* lines = node.Find("LineCount"))
                point->LineCount = static_cast<int>(KorvaReader::Integer(*lines));
            if (node.Find("SpeedLimit")) point->SpeedLimit = MemberFloat(node, "SpeedLimit");
            if (const JsonNode* flag = node.Find("NotForStandartTraffic")) {
                if (flag->Is != Kind::True) KorvaReader::Expect(*flag, Kind::False);
                point->NotForStandartTraffic = flag->Is == Kind::True;
            }
            pointOf.emplace(&node, point.get());
            pointNodes.push_back(&node);
            Points.push_back(salvagedPoints.emplace_back(std::move(point)).get());
        } catch (const Error&) {
            ++LostPoints;
        }
    });

    for (const JsonNode* node : pointNodes) {
        RoadPoint* point = pointOf.at(node);
        const JsonNode* links = node->Find("RoadLinks");
        if (!links || links->Is != Kind::List) continue;
        links->ForEach([&](const JsonNode& element) {
            const JsonNode* link = resolve(&element);
            const JsonNode* target = link && link->Is == Kind::Object ? resolve(link->Find("Link")) : nullptr;
            const auto found = pointOf.find(target);
            if (found == pointOf.end()) return;
            const JsonNode* spacer = link->Find("SpacerLineWidth");
            float width = 0;
            try {
                if (spacer) width = KorvaReader::Float(*spacer);
            } catch (const Error&) {
                return;
            }
            point->RoadLinks.push_back(
                salvagedLinks.emplace_back(std::make_unique<RoadLink>(found->second, width)).get());
        });
    }
}

void RoadMapFile::KeepSound(std::string_view fileName, std::string_view damage) {
    std::unordered_set<const RoadPoint*> present;
    std::vector<RoadPoint*> unique;
    for (RoadPoint* point : Points) {
        if (point && present.insert(point).second) unique.push_back(point);
    }
    Points = std::move(unique);

    int lostLinks = 0;
    // Nowhere, or round to itself: a walker on it would never leave.
    for (RoadPoint* point : Points) {
        lostLinks += static_cast<int>(std::erase_if(point->RoadLinks, [&](const RoadLink* link) {
            return !link || !link->Link || link->Link == point || !present.contains(link->Link);
        }));
    }
    // One way only: a walker who took it could not come back. Both ends are known to be present by now.
    std::vector<std::pair<RoadPoint*, RoadLink*>> oneWay;
    for (RoadPoint* point : Points) {
        for (RoadLink* link : point->RoadLinks) {
            if (!link->Link->LinkTo(point)) oneWay.emplace_back(point, link);
        }
    }
    for (const auto& [point, link] : oneWay) {
        std::erase(point->RoadLinks, link);
        ++lostLinks;
    }
    LostPoints +=
        static_cast<int>(std::erase_if(Points, [](const RoadPoint* point) { return point->RoadLinks.empty(); }));

    if (damage.empty() && LostPoints == 0 && lostLinks == 0) return;
    // What was cut off the end of a text leaves no trace to count.
    Log::Error("Road map '{}' is damaged{}{}: {} points kept; {} broken points and {} links left out", fileName,
               damage.empty() ? "" : ", ", damage, Points.size(), LostPoints, lostLinks);
}

}  // namespace Game::Traffic
