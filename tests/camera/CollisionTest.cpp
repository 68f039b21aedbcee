/*
 * Puts walls, ceilings, poles and panes around the body and checks where the camera ends up and
 * what it shows. Some tests watch every frame while the body moves, others let time pass and look
 * at the settled state. The last two follow the alpha of materials that stand between the camera
 * and the body.
 */
#include "camera/CameraTest.h"
#include "camera/collision/CameraCollision.h"
#include "camera/collision/IgnoreCollision.h"
#include "camera/collision/TransparencyManager.h"
#include "camera/config/Configs.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

namespace Game::Character {
namespace {

TEST_F(CameraTest, NeverShowsTheInsideOfAWallOrOfTheBodyInADeadEnd) {
    // 2.4 m wide, and closed behind the origin.
    Block({0, -0.51f, 0}, {40, 1, 40});
    Block({-1.7f, 5, 0}, {1, 10, 40});
    Block({1.7f, 5, 0}, {1, 10, 40});
    // Its inner face is at z = -1, so the body can back up only a little before it is stopped.
    Block({0, 5, -1.1f}, {4, 10, 0.2f});
    const LayerMask walls = LayerMask::Of("SimpleStaticObject");
    // The fixed seed makes every run the same, so the frame number in a failure leads back to the
    // same moment.
    RandomStream random(7);
    int cornered = 0;

    for (int frame = 0; frame < 6000; ++frame) {
        // The range leans backwards, by 2.5 m/s on average, which keeps driving the body into the
        // closed end.
        if (frame % 40 == 0) body->SetVelocity({random.Range(-8.f, 8.f), 0, random.Range(-8.f, 3.f)});
        // Fly is on for the 500 frames from 1000, 2500, 4000 and 5500, and ThirdPersonBig for the
        // rest.
        if (frame % 500 == 0) manager->SetMode(frame % 1500 == 1000 ? Modes::Type::Fly : Modes::Type::ThirdPersonBig);
        frame / 700 % 2 ? VirtualInput::Press("Crouch") : VirtualInput::Release("Crouch");
        // Either branch advances exactly one frame, as Turn runs one itself.
        random.Chance(0.1f) ? Turn(random.Range(-120.f, 120.f), random.Range(-50.f, 50.f)) : Frames();

        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
            // A wall between the head and any corner of the picture would mean that this corner
            // looks out from behind it.
            ASSERT_FALSE(Physics::Linecast(Head(), manager->ViewCamera->ViewportRay(corner).Origin, walls)) << frame;
        }
        const Vec3 fromFeet = view->Position() - body->Position();
        // The capsule is 0.3 m in radius and 1.8 m high, so the camera must clear it by 15 cm at
        // the side or 20 cm above.
        ASSERT_TRUE(Length(Flat(fromFeet)) > 0.45f || fromFeet.y > 2) << frame;
        cornered += Length(Flat(fromFeet)) < 0.7f;
    }
    // Shows that the camera was really squeezed close to the body often enough for the checks
    // above to mean something.
    EXPECT_GT(cornered, 100);
}

TEST_F(CameraTest, GoesPastHisRightShoulderLevelWhileTheBodyBacksIntoAWall) {
    Block({0, -0.51f, 0}, {40, 1, 40});
    Block({0, 5, -4}, {40, 10, 0.2f});
    const float pitch = Pitch();
    body->SetVelocity({0, 0, -5});
    for (int frame = 0; frame < 90; ++frame) {
        Frames();
        // Once his back is at the wall, the camera can only stand beside his head.
        if (body->Position().z > -3.2f) {
            ASSERT_TRUE(manager->IsInCameraFrustrum(Head())) << frame;
        }
        ASSERT_NEAR(Pitch(), pitch, 4) << frame;
    }
    // The wall's face is at z = -3.9 and the capsule's radius is 0.3, so the body comes to rest
    // near -3.6.
    EXPECT_LT(body->Position().z, -3.5f);
    EXPECT_NEAR(view->Position().y, Head().y, 0.3f) << "beside his head, not over it";
    EXPECT_GT(view->Position().x - body->Position().x, 0.4f) << "past his right shoulder";
}

TEST_F(CameraTest, TheBodyIsNotDrawnWhileALowCeilingKeepsTheCameraInIt) {
    const auto drawn = [&] { return manager->ViewCamera->VisibleLayers.Contains(Layers::Named("Character")); };
    // No room behind him nor at either side.
    Block({0, 0, -0.85f}, {9, 9, 1});
    Block({-0.85f, 0, 0}, {0.7f, 9, 9});
    Block({0.85f, 0, 0}, {0.7f, 9, 9});
    // Its underside is at 1.9 m, 10 cm above the capsule, so there is no way out over the head
    // either.
    SceneObject& ceiling = Block({0, 2.4f, 0}, {9, 1, 9});
    Play(1);
    EXPECT_FALSE(drawn());
    ceiling.Destroy();
    Frames(2);
    EXPECT_TRUE(drawn());
}

TEST_F(CameraTest, OnlySolidThingsPushItInAndItBacksOutGently) {
    const float free = DistanceFromHead();
    // Each case gives the extra JSON for a wall and whether that wall should push the camera in.
    // The blocking case must stay last, because the check after the loop needs a camera that has
    // just been pushed in.
    const std::pair<const char*, bool> cases[] = {
        {R"(, "tag": "Player")", false},
        {R"(, "tag": "CameraTransparent")", false},
        {R"(, "IgnoreCollision": {})", false},
        {R"(, "IgnoreCollision": {"NeededCameraMods": ["ThirdPersonBig"]})", false},
        {R"(, "IgnoreCollision": {"NeededCameraMods": ["Fly"]})", true},
    };
    for (const auto& [more, blocks] : cases) {
        SceneObject& wall = Block({0, 2, -2.5f}, {9, 9, 1}, more);
        Play(1);
        EXPECT_EQ(DistanceFromHead() < 2, blocks) << more;
        wall.Destroy();
    }
    Frames(4);
    // Four frames after the wall is gone the camera must still be on its way out, not back at its
    // full distance in one jump.
    EXPECT_LT(DistanceFromHead(), 2.8f);

    Block({0.4f, 2, -2}, {0.4f, 9, 0.4f});
    Play(3);
    EXPECT_NEAR(DistanceFromHead(), free, 0.02) << "a pole";
}

TEST_F(CameraTest, TheNearPlaneComesInWithAWallAndGoesBackOutWithIt) {
    const float usual = view->Require<CollisionConfig>().GetFloat("NearClipPlane");
    const Camera& camera = *manager->ViewCamera;
    EXPECT_EQ(camera.NearClip, usual);
    SceneObject& wall = Block({0, 2, -1.8f}, {9, 9, 1});
    Play(1);
    EXPECT_LT(camera.NearClip, usual);
    wall.Destroy();
    Frames(3);
    // Compared exactly, three frames after the wall is gone: the near plane does not wait for the
    // camera to finish its way back.
    EXPECT_EQ(camera.NearClip, usual) << "while the camera is still on its way back";
}

TEST_F(CameraTest, EachAlgorithmStopsShortOfAWallByItsOwnMargin) {
    Config& config = view->Require<CollisionConfig>();
    config.Deserialize(
        R"({"Default": {"SphereCastTolerance": ["Range", 0.3, 0, 1], "MinDistance": ["Range", 0.5, 0, 1]}})");
    Frames();
    // Far to the side, where only the direct calls below meet it. Its near face is at z = -3, so
    // from z = 0 there are 3 m of room: 2.5 leaves a margin of 0.5, and 2.7 one of 0.3.
    Block({50, 0, -3.5f}, {20, 20, 1});
    const auto room = [&](const char* algorithm, float z) {
        return CameraCollision::Instance()->GetCollisionAlgorithm(algorithm)->Process(config, {50, 0, z}, Forward, 5);
    };
    EXPECT_NEAR(room("Simple", 0), 2.5, 0.01);
    EXPECT_NEAR(room("Spherical", 0), 2.7, 0.01);
    EXPECT_NEAR(room("Volumetric", 0), 2.02, 0.05);
    // Only 0.5 m of room is left here, and the result does not drop below MinDistance.
    EXPECT_EQ(room("Simple", -2.5f), 0.5f);
    // The wall is 12 m away, beyond the 5 m asked for, so the full distance comes back.
    EXPECT_EQ(room("Simple", 9), 5);
}

TEST_F(CameraTest, AMarkedPropFadesAloneThoughItsKindSharesAMaterial) {
    const char* prop = R"(, "MeshRenderer": {"Mesh": "YardProps#Block"})";
    const std::string seeThrough = std::string(R"(, "TransparentCollision": {})") + prop;
    // This prop stands in front of the body, away from the camera, and uses the same mesh as the
    // marked one. Its alpha must stay at 1 while the other fades.
    const Asset<Material> shared = Block({0, 2, 9}, {1, 1, 1}, prop).Require<MeshRenderer>().SharedMaterial();
    const Asset<Material> own = Block({0, 2, -2}, {9, 9, 0.2f}, seeThrough).Require<MeshRenderer>().SharedMaterial();
    Play(1);
    EXPECT_NEAR(own->Tint.A, TransparencyManager::Instance()->TransparencyMax, 0.01);
    EXPECT_EQ(shared->Tint.A, 1);
    EXPECT_GT(DistanceFromHead(), 3) << "it does not push the camera in";
}

TEST_F(CameraTest, AMaterialThatSeveralObstaclesShareGetsItsAlphaBack) {
    const char* pane = R"(, "tag": "CameraTransparent", "MeshRenderer": {"Mesh": "YardProps#Block"})";
    SceneObject& first = Block({0, 2, -2}, {9, 9, 0.2f}, pane);
    const Asset<Material> material = first.Require<MeshRenderer>().SharedMaterial();
    Play(1);
    EXPECT_NEAR(material->Tint.A, TransparencyManager::Instance()->TransparencyMax, 0.01);

    // The second pane arrives when the shared material is already faded. If that faded alpha were
    // taken for the original one, the material would never return to 1.
    Block({0, 2, -3}, {9, 9, 0.2f}, pane);
    Play(1);
    body->Object().SetPosition({0, 0, 50});
    Play(1.5);
    EXPECT_EQ(material->Tint.A, 1);

    // Fades the panes once more, so that the scene is left while the material is still
    // see-through. The material is held here and outlives the scene, so its alpha must be restored
    // on the way out.
    body->Object().SetPosition(Zero);
    Play(1);
    LoadScene("Empty");
    EXPECT_EQ(material->Tint.A, 1);
}

}  // namespace
}  // namespace Game::Character
