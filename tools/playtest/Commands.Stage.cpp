#include "foundation/pool/PoolManager.h"
#include "platform/content/Template.h"
#include "playtest/Command.h"
#include "playtest/Values.h"

namespace Playtest {
namespace {

/// X Y Z [YAW], from the given word on.
Pose ReadPose(const Line& line, size_t first, Quat withoutYaw) {
    const size_t yaw = first + 3;
    return {line.Vector3(first), line.Has(yaw) ? FromEuler(Vec3(0, line.Number(yaw), 0)) : withoutYaw};
}

/// The one place that knows how the game brings a template in.
SceneObject& BringIn(SceneObject& original, const Pose& pose) {
    const Ref<Game::PoolManager> pool = Game::PoolManager::IfAny();
    return pool ? *pool->GetFromPool(Ref(&original), pose.Position, pose.Rotation)
                : Instantiate(original, {.At = pose});
}

void Spawn(Playthrough& play, const Line& line) {
    SceneObject& original = Template::Load(line.Text(1));
    play.Spawned[line.Text(2)] = BringIn(original, ReadPose(line, 3, original.Rotation()));
}

void Place(Playthrough& play, const Line& line) {
    SceneObject& object = NamedObject(play, line.Text(1));
    object.SetWorldPose(ReadPose(line, 2, object.Rotation()));
}

void Call(Playthrough& play, const Line& line) {
    CallNamedMethod(play, line.Text(1), line.Has(2) ? &line.Words[2] : nullptr);
}

constexpr Command Table[] = {
    {"spawn TEMPLATE NAME X Y Z [YAW]", Spawn},
    {"place OBJECT X Y Z [YAW]", Place},
    {"set VALUE NEW", [](Playthrough& play, const Line& line) { WriteNamedValue(play, line.Text(1), line.Words[2]); }},
    {"call METHOD [ARGUMENT]", Call},
};

}  // namespace

std::span<const Command> StageCommands() {
    return Table;
}

}  // namespace Playtest
