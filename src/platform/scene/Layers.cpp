/*
 * Holds the one table of layer names and searches it both ways; until Define replaces it, only
 * layer 0 has a name.
 */
#include "platform/scene/Layers.h"

#include "platform/core/Error.h"

namespace Platform::Layers {
namespace {

std::array<std::string, LayerCount> layerNames{"Default"};

}  // namespace

void Define(std::array<std::string, LayerCount> names) {
    layerNames = std::move(names);
}

int Named(std::string_view name) {
    const auto found = std::ranges::find(layerNames, name);
    // Without the test for empty, "" would match the first unnamed layer.
    if (name.empty() || found == layerNames.end()) throw Error("there is no layer \"{}\"", name);
    return static_cast<int>(found - layerNames.begin());
}

std::string_view NameOf(int layer) {
    return layerNames.at(layer);
}

}  // namespace Platform::Layers
