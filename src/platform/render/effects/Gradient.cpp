/*
 * Finds the colour at a place between stops, and converts gradients from and to their written
 * form. Read brings the shorter forms into a list of placed stops and insists on their order,
 * which At relies on; Write gives each stop its place.
 */
#include "platform/render/effects/Gradient.h"

namespace Platform {

Color Gradient::At(float place) const {
    if (Stops.empty()) return White;
    // The first stop strictly beyond the place, so the two stops blended below lie apart. Of two
    // stops at the same place the later one counts from there on, which makes a hard edge.
    const auto next = std::ranges::find_if(Stops, [&](const Stop& stop) { return stop.Place > place; });
    if (next == Stops.begin()) return next->Value;
    const Stop& last = next[-1];
    if (next == Stops.end()) return last.Value;
    return Lerp(last.Value, next->Value, InverseLerp(last.Place, next->Place, place));
}

void Codec<Gradient>::Read(Gradient& value, const Data& data, const ReadContext& context) {
    const bool isOneColor = !data.IsList() || (!data.AsList().empty() && data.AsList().front().IsNumber());
    const Data::List written = isOneColor ? Data::List{data} : data.AsList();
    Gradient read;
    for (const Data& entry : written) {
        const bool isPlaced = entry.IsList() && entry.AsList().size() == 2;
        // Three colours land on 0, 0.5 and 1. The lower bound of 1 puts a single colour at 0
        // instead of dividing by zero.
        const float evenly = static_cast<float>(read.Stops.size()) / std::max<float>(written.size() - 1, 1);
        Gradient::Stop stop{isPlaced ? entry.AsList()[0].AsFloat() : evenly};
        Codec<Color>::Read(stop.Value, isPlaced ? entry.AsList()[1] : entry, context);
        if (!read.Stops.empty() && stop.Place < read.Stops.back().Place) data.Reject("colours in order of place");
        read.Stops.push_back(stop);
    }
    value = std::move(read);
}

Data Codec<Gradient>::Write(const Gradient& value) {
    Data::List stops;
    for (const Gradient::Stop& stop : value.Stops)
        stops.push_back(Data::List{stop.Place, Codec<Color>::Write(stop.Value)});
    return stops;
}

}  // namespace Platform
