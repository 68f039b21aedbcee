#pragma once

#include "foundation/Game.h"

namespace Platform {
class Mesh;
class MeshRenderer;
}  // namespace Platform

namespace Game::Vehicle {

/// Shows a vehicle's harm on its body: each grade of its health puts dented meshes in place of the whole ones, and a
/// repaired or new vehicle gets its own back.
class VehicleDamageModels final : public Component {
public:
    /// One part of the body, with a mesh for each grade of harm from the lightest.
    struct Part {
        Ref<MeshRenderer> Renderer;
        std::vector<Asset<Mesh>> Grades;

        static void Describe(Fields<Part>& fields);
    };

    std::vector<Part> Parts;

    static void Describe(Fields<VehicleDamageModels>& fields);

    /// A grade of the vehicle's health, from "None" to the worst; one that it has no mesh for shows it whole.
    void ShowGrade(std::string_view grade);

private:
    void OnCreated() override;

    std::vector<Asset<Mesh>> whole;  ///< each part's own mesh
};

}  // namespace Game::Vehicle
