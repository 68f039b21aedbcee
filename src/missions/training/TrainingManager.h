/*
 * Holds the profile key of the completed trainings and a static call, usable without an instance,
 * that clears them.
 */
#pragma once

#include "foundation/Single.h"

namespace Game {

/// The tutorial.
class TrainingManager final : public Component, public Single<TrainingManager, IfMissing::None> {
public:
    static constexpr std::string_view CompletedTrainingsArrayName = "CompletedTrainingsArray";

    static void ClearCompletedTrainingsInfo();
};

}  // namespace Game
