#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class DrawList;

/// A component that cameras show while it is live and on one of their layers.
class Drawable : public Component {
public:
    /// The live ones. No game code may run while they are walked.
    static std::span<Drawable* const> All();

    /// Adds what it shows, once for each camera and only in frames that are drawn. It changes nothing that the game
    /// can see.
    virtual void Submit(DrawList& list) = 0;
    /// The same for a shadow map.
    virtual void SubmitShadow(DrawList&) {}

protected:
    // An override calls these.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    template <class>
    friend class Roster;

    int rosterIndex = -1;
};

}  // namespace Platform
