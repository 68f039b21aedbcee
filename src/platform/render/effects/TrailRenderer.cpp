/*
 * Keeps a row of marks where the object has been and draws a ribbon through them. Advance ages the
 * marks, lets the last one follow the object and trims the old end; Submit hands them over newest
 * first, as a Ribbon has its head at 0.
 */
#include "platform/render/effects/TrailRenderer.h"

namespace Platform {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    DescribeFor(fields);
    fields.Add("Life", &TrailRenderer::Life);
    fields.Add("Spacing", &TrailRenderer::Spacing);
    fields.Watch("length", &TrailRenderer::Length);
    fields.Method("Clear", &TrailRenderer::Clear);
}

float TrailRenderer::Length() const {
    float length = 0;
    for (size_t i = 1; i < marks.size(); ++i) length += Distance(marks[i - 1].Position, marks[i].Position);
    return length;
}

bool TrailRenderer::Advance(float seconds) {
    // The mark that a resting trail keeps is where the object was in the last frame, however long it has lain there.
    if (marks.size() == 1) marks.front().Age = 0;
    for (Mark& mark : marks) mark.Age += seconds;

    if (marks.empty() || Position() != marks.back().Position) {
        const bool headIsClose =
            marks.size() > 1 && Distance(marks.back().Position, marks.end()[-2].Position) < Spacing;
        // The head moves on until it is Spacing away: with 0.2 and steps of 0.08 m, marks settle
        // 0.24 m apart.
        if (headIsClose) marks.pop_back();
        marks.push_back({Position(), 0});
    }

    while (marks.size() > 1 && marks[1].Age >= Life) marks.erase(marks.begin());
    if (marks.size() > 1 && marks[0].Age > Life) {
        // Ages of 0.6 and 0.4 with a Life of 0.5 cut the end halfway between them, so it shrinks
        // smoothly.
        marks[0] = {Lerp(marks[0].Position, marks[1].Position, InverseLerp(marks[0].Age, marks[1].Age, Life)), Life};
    }
    return marks.size() > 1;
}

void TrailRenderer::OnDisabled() {
    MovingDrawable::OnDisabled();
    Clear();
}

void TrailRenderer::Submit(DrawList& list) {
    static std::vector<Point> points;
    points.clear();
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark)
        points.push_back({mark->Position, InverseLerp(0, Life, mark->Age)});
    SubmitAlong(list, points);
}

}  // namespace Platform
