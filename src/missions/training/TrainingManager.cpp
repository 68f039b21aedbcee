/*
 * Empties the array of completed trainings that BaseProfile keeps.
 */
#include "missions/training/TrainingManager.h"

#include "foundation/profile/BaseProfile.h"

namespace Game {

void TrainingManager::ClearCompletedTrainingsInfo() {
    BaseProfile::ClearArray(CompletedTrainingsArrayName);
}

}  // namespace Game
