#pragma once

#include "platform/render/Drawable.h"

namespace Platform {

/// A drawable that changes with game time, whether or not it is drawn. While it has nothing to do it costs nothing.
class MovingDrawable : public Drawable {
public:
    /// Once a frame, after everything else has moved.
    static void AdvanceAll(float seconds);

protected:
    /// Has Advance called from this frame on, if the component is live.
    void Wake();
    /// Returns false when it can rest until it is woken again.
    virtual bool Advance(float seconds) = 0;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    template <class>
    friend class Roster;

    int rosterIndex = -1;
};

}  // namespace Platform
