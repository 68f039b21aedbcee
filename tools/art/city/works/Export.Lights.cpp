#include "art/city/works/Export.h"
#include "art/city/pictures/Materials.h"

namespace Art::City {

namespace {

constexpr float LampReach = 250;  ///< m; beyond it a lit lamp is under a pixel
/// s of each colour, whole: the lights hold the first and the last for half of it at either end of a pass.
constexpr float RedTime = 16, YellowTime = 3, GreenTime = 16;
constexpr std::array ColorNames{"Red", "Yellow", "Green"};
constexpr std::array PhaseNames{"Along", "Across"};

std::string LampMesh(const Signals& junction, int phase, int color) {
    return fmt::format("{}{}{}", junction.Name, PhaseNames[phase], ColorNames[color]);
}

Data Rounded(Vec3 vector) {
    Data list;
    for (int i = 0; i < 3; ++i) list.Append(std::round(vector[i] * 1000.0) / 1000 + 0.0);
    return list;
}

/// The stop boxes of a phase, for one colour: each a trigger that only the drivers' sensors meet.
Data StopObject(const SignalPhase& phase) {
    Data stops;
    for (size_t i = 0; i < phase.Stops.size(); ++i) {
        const BoxSolid& box = phase.Stops[i];
        Data& object = stops[fmt::format("/Lane{}", i)];
        object["layer"] = "TrafficPseudoObstacles";
        object["position"] = Rounded(box.Center);
        object["rotation"] = Rounded({0, box.Heading, 0});
        object["BoxCollider"]["Size"] = Rounded(box.Size);
        object["BoxCollider"]["IsTrigger"] = true;
    }
    return stops;
}

Data PhaseObject(const Signals& junction, int index, std::string_view name) {
    const SignalPhase& phase = junction.Phases[index];
    Data object, light;
    // The two phases run a pass apart: while one is red the other is green.
    light["RedFirst"] = index == 0;
    const std::array times{RedTime, YellowTime, GreenTime};
    for (int color = 0; color < 3; ++color) {
        Data entry;
        entry["TrafficLight"] = ColorNames[color];
        entry["ActiveTime"] = times[color];
        entry["Objects"].Append(ColorNames[color]);
        // Yellow holds the traffic too: both phases show it at once, and the junction clears.
        if (color == 0) entry["Objects"].Append("Stop");
        if (color == 1) entry["Objects"].Append("Caution");
        light["LightAndObjects"].Append(std::move(entry));

        Data& lamp = object["/" + std::string(ColorNames[color])]["MeshRenderer"];
        lamp["Mesh"] = fmt::format("{}Lights#{}", name, LampMesh(junction, index, color));
        lamp["Shadows"] = "None";
        lamp["ShowTo"] = LampReach;
    }
    object["TrafficLight"] = std::move(light);
    object["/Stop"] = StopObject(phase);
    object["/Caution"] = StopObject(phase);
    return object;
}

}  // namespace

Model LightsModel(const Works& works) {
    Model model{.Materials = Materials()};
    for (const Signals& junction : works.Junctions) {
        for (int phase = 0; phase < 2; ++phase) {
            for (int color = 0; color < 3; ++color) {
                const Mesh& lamps = junction.Phases[phase].Lamps[color];
                if (lamps.IsEmpty()) continue;
                const std::string name = LampMesh(junction, phase, color);
                model.AddNode({.Name = name, .MeshIndex = model.AddMesh(name, lamps)});
            }
        }
    }
    return model;
}

Data LightsTemplate(const Works& works, std::string_view name) {
    Data lights;
    for (const Signals& junction : works.Junctions) {
        Data& object = lights["/" + junction.Name];
        object["position"] = Rounded(junction.Position);
        for (int phase = 0; phase < 2; ++phase) {
            if (!junction.Phases[phase].Stops.empty())
                object["/" + std::string(PhaseNames[phase])] = PhaseObject(junction, phase, name);
        }
    }
    return lights;
}

}  // namespace Art::City
