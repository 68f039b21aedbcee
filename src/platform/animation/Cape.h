#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Swings the bones of a cape like cloth: the nearest three chains named "cape.L.0" to "cape.R.3", below this object
/// or below one above it. Disabled, it leaves them as they were modelled.
class Cape final : public Component {
public:
    float Drag = 2.6f;       ///< 1/s; the wind lifts it halfway when this times the speed equals gravity
    float Flutter = 1;       ///< a factor on the waves that run down it
    float Stiffness = 10;    ///< 1/s², of the pull back into its modelled shape
    float FastestFall = 30;  ///< m/s; a faster fall lifts it no further
    Vec3 Wind;               ///< m/s, in the world

    Cape();
    ~Cape() override;
    static void Describe(Fields<Cape>& fields);

private:
    friend class Animations;
    struct Rig;

    void OnEnabled() override;
    void OnDisabled() override;
    void Bind();
    void Swing();

    std::unique_ptr<Rig> rig;
};

}  // namespace Platform
