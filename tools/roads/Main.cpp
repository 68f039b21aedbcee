/*
 * Turns the street plan into two road map texts, one for vehicle lanes and one for sidewalks, and
 * can draw both graphs over the ground as a PNG. The graphs refer to their points by index, while
 * the baker wants nodes linked by pointer, so each graph is translated just before it is baked.
 * Both texts are finished before the first is written, so a bake that throws leaves earlier output
 * untouched. Standard exceptions end in a message on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "art/city/plan/Island.h"
#include "art/city/roads/RoadGraph.h"
#include "art/kit/Canvas.h"
#include "city/traffic/roads/RoadMapPreprocessor.h"

namespace {

using namespace Art::City;
using Game::Traffic::Node;
using Game::Traffic::RoadMapPreprocessor;

/// The graph as the road baker's nodes, cured as an author's would be.
std::vector<Node> NodesOf(const RoadGraph& graph) {
    // Sized once and never grown, because the links below hold addresses of its elements.
    // Returning it by name keeps the same buffer, so the pointers stay valid; a copy's links would
    // point into the old vector.
    std::vector<Node> nodes(graph.size());
    for (size_t i = 0; i < graph.size(); ++i) {
        nodes[i].Position = graph[i].Position;
        nodes[i].LineCount = graph[i].Lanes;
        // A link may lead to a later node, whose address is already fixed though its fields are
        // still unset. Each index must be below the graph's size.
        for (const auto& [to, spacer] : graph[i].Links) nodes[i].NodeLinks.push_back({&nodes[to], spacer});
    }
    return nodes;
}

// The count of baked points goes out through the second parameter. The nodes must outlive the
// bake, since the list only points at them.
std::string Bake(const RoadGraph& graph, size_t& points) {
    std::vector<Node> nodes = NodesOf(graph);
    std::vector<Node*> list;
    for (Node& node : nodes) list.push_back(&node);
    RoadMapPreprocessor::CureNodes(list);
    RoadMapPreprocessor baker;
    std::string text = baker.PrebuildRoadPoints(&list);
    points = baker.Points().size();
    return text;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    // A failed open is caught here too, as the stream keeps its error state through the write.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

/// Copies of a graph, each moved by one of the offsets.
RoadGraph Repeated(const RoadGraph& graph, std::span<const Vec2> offsets) {
    RoadGraph repeated;
    for (const Vec2& offset : offsets) {
        // Links are indices within one graph, so each copy shifts them by the points already
        // stored. With 100 points per copy, a link to 5 becomes 105 in the second. Copies are not
        // linked to one another.
        const int first = static_cast<int>(repeated.size());
        for (GraphPoint point : graph) {
            point.Position += At(offset, 0);
            for (auto& link : point.Links) link.first += first;
            repeated.push_back(std::move(point));
        }
    }
    return repeated;
}

/// The island from above, its ground by kind, with the sidewalks' graph drawn over it.
void Picture(const Island& island, const RoadGraph& sidewalks, const RoadGraph& lanes, Vec2 center, float metres,
             int pixels, const std::filesystem::path& file) {
    Art::Canvas canvas(pixels, pixels, Color::Hex(0x3d6f8e));
    const float scale = static_cast<float>(pixels) / metres;
    const auto toPixels = [&](Vec2 point) {
        // Image rows grow downwards, so the second axis is flipped. At 1.6 pixels per metre,
        // centred on 0, 0 in 1600 pixels, the point (100, 50) lands at (960, 720).
        return Vec2((point.x - center.x) * scale + pixels / 2.f, (center.y - point.y) * scale + pixels / 2.f);
    };
    const auto outline = [&](const Polygon& polygon) {
        Art::Outline corners;
        for (const Vec2& point : polygon) corners.push_back(toPixels(point));
        return corners;
    };
    // Each fill paints over the one before, so the order within a block matters.
    for (const Block& block : island.Blocks) {
        canvas.FillPolygon(outline(block.Outline), Color::Hex(0x55575c));
        canvas.FillPolygon(outline(block.Kerb), Color::Hex(0xd8d2c4));
        canvas.FillPolygon(outline(block.Land), Color::Hex(0x9bb86f));
    }
    const auto drawGraph = [&](const RoadGraph& graph, Color line, Color dot, float dotSize) {
        for (const GraphPoint& point : graph) {
            for (const auto& [to, spacer] : point.Links)
                canvas.Stroke({toPixels(OnMap(point.Position)), toPixels(OnMap(graph[to].Position))}, 1.5f, line);
        }
        // A second pass, so that no line of this graph covers its dots.
        for (const GraphPoint& point : graph) canvas.FillCircle(toPixels(OnMap(point.Position)), dotSize, dot);
    };
    drawGraph(lanes, Color::Hex(0xf5c84e), Color::Hex(0xf5c84e), 2);
    drawGraph(sidewalks, Color::Hex(0xd0342c), Color::Hex(0x7a1410), 2.5f);
    canvas.Write(file);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out, picture;
    std::vector<float> view{0, 0, 1000};
    bool largeCity = false;
    CLI::App options("Bakes the road maps of the vehicle lanes and the sidewalks from the street plan.");
    options.add_option("--out", out, "The folder to write into")->required();
    options.add_option("--picture", picture, "Also draws the sidewalks over the ground, as PNG");
    options.add_option("--view", view, "The picture's centre x, z and width, in metres")->expected(3);
    options.add_flag("--large-city", largeCity, "The maps of the city four times the area, named LargeCity…");
    // Returns from main at once on bad arguments or a request for help.
    CLI11_PARSE(options, argc, argv);

    try {
        Game::Traffic::RegisterRoadMapTypes();
        const auto started = std::chrono::steady_clock::now();
        const Island island(IslandLayout());
        RoadGraph lanes = LaneGraph(island.Plan), sidewalks = SidewalkGraph(island);
        if (largeCity) {
            lanes = Repeated(lanes, LargeCityIslands);
            sidewalks = Repeated(sidewalks, LargeCityIslands);
        }
        const std::string prefix = largeCity ? "LargeCity" : "";
        size_t lanePoints = 0, sidewalkPoints = 0;
        const std::string vehicles = Bake(lanes, lanePoints), pedestrians = Bake(sidewalks, sidewalkPoints);
        std::filesystem::create_directories(out);
        Write(out / (prefix + "RoadsForVehicles.txt"), vehicles);
        Write(out / (prefix + "RoadsForPedestrians.txt"), pedestrians);
        // Covers the writing of both files, but not the picture.
        const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
        fmt::print("road maps: {} lane points in {} KiB, {} sidewalk points in {} KiB, {:.0f} ms\n", lanePoints,
                   vehicles.size() / 1024, sidewalkPoints, pedestrians.size() / 1024, took.count());
        // Drawn last, so a failure here still leaves both maps written, though the exit code is 1.
        if (!picture.empty()) Picture(island, sidewalks, lanes, {view[0], view[1]}, view[2], 1600, picture);
    } catch (const std::exception& error) {
        fmt::print(stderr, "roadmaps: {}\n", error.what());
        return 1;
    }
    return 0;
}
