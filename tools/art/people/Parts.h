#pragma once

#include "art/kit/Canvas.h"
#include "art/people/Look.h"

// The pieces that BuildPerson puts together, all bound and in the bind pose.
namespace Art {

/// From the chin to the crown, at the height where it sits on the body.
Profile HeadProfile(const Physique& build);

Mesh Skull(const Look& look, Detail detail);
/// Eyes, brows, nose, mouth and ears.
Mesh Features(const Look& look);
Mesh Hair(const Look& look, Detail detail);

/// A loose fist, which also holds a grip. It hangs from the wrist, which is its origin, with the palm towards -x.
Mesh RightFist(Color tint, Detail detail);
/// Stands on the ground, with the ankle above its origin.
Mesh RightShoe(const Shoes& shoes, Detail detail);

/// Hangs from the waist, carried by the hips and, towards the hem, partly by the thighs.
Mesh SkirtCloth(const Physique& build, const Drape& drape, Detail detail);

/// Adds the three chains of bones that a cape hangs on. They must follow the common bones at once.
void AddCapeBones(Model& model);
Mesh CapeCloth(const Cape& cape, Detail detail);
/// The outside of the cloth. It is a picture because a decal would sink into cloth that bends this much.
Canvas CapePicture(const Cape& cape);

}  // namespace Art
