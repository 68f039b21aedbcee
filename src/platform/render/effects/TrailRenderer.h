#pragma once

#include "platform/render/effects/MovingDrawable.h"
#include "platform/render/effects/Ribbon.h"

namespace Platform {

/// A band along the way that its object has lately come. Disabling it clears it.
class TrailRenderer final : public MovingDrawable, public Ribbon {
public:
    float Life = 0.5f;     ///< s for which each part of it lasts
    float Spacing = 0.2f;  ///< m between its points, at least

    static void Describe(Fields<TrailRenderer>& fields);

    /// It begins afresh wherever its object is at the end of the frame.
    void Clear() { marks.clear(); }
    /// In metres.
    float Length() const;

    void Submit(DrawList& list) override;

private:
    struct Mark {
        Vec3 Position;
        float Age;
    };

    bool Advance(float seconds) override;
    void OnMoved() override { Wake(); }
    void OnDisabled() override;

    std::vector<Mark> marks;  ///< oldest first; the last follows the object
};

}  // namespace Platform
