/*
 * Gathers gaits and clips into one list, bakes them as animations of a skeleton's model and writes
 * that beside a mockup of a car.
 */
#include "art/clips/Clips.h"

#include "art/clips/Car.h"

namespace Art {

std::vector<Clip> AllClips() {
    std::vector<Clip> all;
    // Each gait turns into a Clip as it is copied in.
    std::ranges::copy(Gaits(), std::back_inserter(all));
    for (const auto group : {IdleClips, GunClips, MeleeClips, AirClips, SwimClips, FlightClips, RopeClips, ClimbClips,
                             GetUpClips, KickClips, PeopleClips, CarClips})
        std::ranges::copy(group(), std::back_inserter(all));
    return all;
}

void MakeClips(const std::filesystem::path& folder) {
    Model model = Skeleton().ToModel();
    for (const Clip& clip : AllClips()) model.Animations.push_back(clip.Baked());
    model.Write(folder / "Clips.glb");
    Car::Mockup().Write(folder / "CarMockup.glb");
}

}  // namespace Art
