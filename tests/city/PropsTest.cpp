/*
 * Checks how street props are knocked loose, flung away and put back as StashManager switches
 * sectors with the camera. Post hands the stash an inactive prop, and LookFrom moves the camera
 * and waits for the switch. The fixture loads the managers before it adds the stash, then runs two
 * frames before a test registers anything.
 */
#include "city/props/PseudoDynamicObject.h"
#include "city/props/StashManager.h"
#include "foundation/pool/PoolManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Search.h"
#include "support/GameTest.h"

namespace Game {
namespace {

class PropsTest : public GameTest {
protected:
    PropsTest() {
        LoadScene("Managers");
        stash = SceneObject::Create("Stash").Add<StashManager>();
        Frames(2);
    }

    PseudoDynamicObject& Post(Vec3 position) {
        SceneObject& post = Build(R"({"active": false, "BoxCollider": {}, "PseudoDynamicObject": {}})");
        // The position comes first, because the stash files the object under the sector where it
        // stands when added.
        post.SetPosition(position);
        stash->AddObjectInMap(post);
        return post.Require<PseudoDynamicObject>();
    }

    void LookFrom(Vec3 position) {
        FindObject("Camera")->SetPosition(position);
        Play(2.5);
    }

    static constexpr Vec3 FarAway{400, 0, 400};
    Ref<StashManager> stash;
};

TEST_F(PropsTest, AHardHitKnocksItOverAndCostsNoSpeed) {
    for (const auto& [speed, topples] : {std::pair{9.f, false}, {11.f, true}}) {
        // Spacing by speed puts the two runs 10 m apart, at x = 45 and 55, so neither ram meets
        // the other's post.
        PseudoDynamicObject& post = Post({speed * 5, 0, 2});
        SceneObject& ram = Build(R"({"RigidBody": {"Mass": 100, "UsesGravity": false}, "SphereCollider": {}})");
        ram.SetPosition({speed * 5, 0, 0});
        ram.Require<RigidBody>().SetVelocity(Forward * speed);
        for (int frame = 0; frame < 30 && !post.IsDynamic(); ++frame) Frames();
        EXPECT_EQ(post.IsDynamic(), topples);
        EXPECT_NEAR(ram.Require<RigidBody>().Velocity().z, topples ? speed : 0, 0.1f);
    }
}

TEST_F(PropsTest, IsHeldToItsSpeedAndResetOnlyByItsOwnSector) {
    PseudoDynamicObject& post = Post({5, 0, 5});
    for (int round = 0; round < 2; ++round) {
        RigidBody& body = post.ReplaceOnDynamic(Right * 1e5f);
        Frames(3);
        EXPECT_NEAR(Length(body.Velocity()), post.MaxVelocity, 0.5f);
        Play(4);
        EXPECT_GT(post.Position().x, 200);
        // Though far from home by now, it stays live, as its sector is still the one where it was
        // registered.
        EXPECT_TRUE(post.IsLive());

        LookFrom(FarAway);
        EXPECT_FALSE(post.IsLive());
        LookFrom(Zero);
        EXPECT_TRUE(post.IsLive());
        EXPECT_EQ(post.Position(), Vec3(5, 0, 5));
        // The reset takes the RigidBody away, so `body` must not be used after it.
        EXPECT_FALSE(post.Get<RigidBody>());
    }
}

TEST_F(PropsTest, APooledObjectLeavesTheStashWhenItGoesBack) {
    const Ref<SceneObject> prefab = Build("{}", "Pickup");
    const Ref<SceneObject> returned = PoolManager::Instance()->GetFromPool(prefab, FarAway);
    const Ref<SceneObject> kept = PoolManager::Instance()->GetFromPool(prefab, FarAway);
    stash->AddObjectInMap(*returned);
    stash->AddObjectInMap(*kept);
    EXPECT_FALSE(kept->IsActive());

    PoolManager::Instance()->ReturnToPool(returned);
    LookFrom(FarAway);
    EXPECT_TRUE(kept->IsActive());
    // IsActiveSelf reads the object's own switch, so an inactive parent cannot hide a wrong
    // activation.
    EXPECT_FALSE(returned->IsActiveSelf());
}

}  // namespace
}  // namespace Game
