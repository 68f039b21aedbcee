/*
 * Swaps the meshes of a vehicle's parts to match its grade of damage. OnCreated keeps the
 * undamaged meshes, and ShowGrade picks between those and the dented ones, so a repaired vehicle
 * can look whole again.
 */
#include "vehicles/status/VehicleDamageModels.h"

#include "platform/render/MeshRenderer.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game::Vehicle {

void VehicleDamageModels::Part::Describe(Fields<Part>& fields) {
    fields.Add("Renderer", &Part::Renderer);
    fields.Add("Grades", &Part::Grades);
}

void VehicleDamageModels::Describe(Fields<VehicleDamageModels>& fields) {
    fields.Add("Parts", &VehicleDamageModels::Parts);
}

void VehicleDamageModels::OnCreated() {
    // Parts without a renderer get an empty entry, which keeps `whole` and `Parts` on the same
    // index.
    whole.clear();
    for (const Part& part : Parts) whole.push_back(part.Renderer ? part.Renderer->SharedMesh() : Asset<Mesh>());
}

void VehicleDamageModels::ShowGrade(std::string_view grade) {
    // The grades after "None", from the lightest harm to the worst.
    const auto& grades = VehicleStatus::DamageGradeThresholds;
    const auto found = std::ranges::find(grades, grade, &VehicleStatus::DamageGrade::Name);
    // An unknown name counts as 0, like the first grade, and shows the whole mesh. The grade at
    // index 2 uses Grades[1]; a part with a single dented mesh has none there and shows its whole
    // one.
    const int harm = found == grades.end() ? 0 : static_cast<int>(found - grades.begin());
    for (size_t index = 0; index < Parts.size(); ++index) {
        const Part& part = Parts[index];
        if (!part.Renderer) continue;
        const bool dented = harm > 0 && harm <= std::ssize(part.Grades) && part.Grades[harm - 1];
        part.Renderer->SetMesh(dented ? part.Grades[harm - 1] : whole[index]);
    }
}

}  // namespace Game::Vehicle
