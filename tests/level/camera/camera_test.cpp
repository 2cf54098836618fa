/*
 * Checks how the camera follows its target, where it stops at the edge of the level and how it
 * comes to rest after a shake. The rig gets its target by the SetTrsfToCam event and moves in
 * fixed steps, while the shake moves the camera inside the rig, so it is read as a local position.
 */
#include "platform/graphics/camera.h"

#include "platform/scene/time.h"
#include "support/two_rooms_test.h"

namespace {

using CameraRig = TwoRoomsTest;

TEST_F(CameraRig, ClosesATenthOfTheWayInEachStep) {
    const Object& rig = Place("Prefabs/Level/CameraOne");
    Object& target = Make("position: [5, 5]");
    events::SetTrsfToCam.Broadcast(&target);
    target.SetPosition({15, 5});
    const auto start = Time::StepCount();
    // Steps are counted and not seconds, as the way covered depends on their number. From 5
    // towards 15 the first step gives 5 + 1 = 6 and the second 6 + 0.9 = 6.9.
    ASSERT_TRUE(WaitUntil(1, [&] { return Time::StepCount() == start + 2; }));
    EXPECT_FLOAT_EQ(rig.Position().x, 6.9f);
}

TEST_F(CameraRig, NeverShowsMoreThanTheFloorPlan) {
    for (const bool is_split : {false, true}) {
        Constants::IS_TWO_PLAYER = is_split;
        Enter();
        Camera& camera = *Camera::Main();
        if (is_split) {
            camera.SetViewport({{0, 0}, {0.5f, 1}});
            camera.Owner().SetLocalAngle(90);
        }
        for (const auto& [place, corner] : {std::pair<Vec2, Vec2>{{2, 2}, {0, 0}}, {{41, 18}, {44, 22}}}) {
            Player().Owner().SetPosition(place);
            Wait(2);
            const Vec2 far_corner = camera.ScreenToWorld(camera.PixelViewport().max);
            const Vec2 centre = camera.Owner().Position();
            // Offsets from the centre are compared without their signs, since the top pixel of a
            // camera turned by 90 degrees looks at another corner of the view than the one
            // expected.
            EXPECT_LT(Distance(glm::abs(far_corner - centre), glm::abs(corner - centre)), 0.01f) << is_split;
        }
    }
}

TEST_F(CameraRig, OverlappingShakesEndWhereTheFirstBegan) {
    const Object& camera = *Place("Prefabs/Level/CameraOne").Find("Pivot/Main Camera");
    Frames(1);
    events::Shake.Broadcast(0.3f, 1);
    Wait(0.1);
    events::Shake.Broadcast(0.3f, 1);
    // At 0.35 s the first shake is over and the second has 0.05 s to go. At 0.45 s both are done,
    // and the camera must be back at exactly nought, not at the shaken place where the second
    // began.
    Wait(0.25);
    EXPECT_NE(camera.LocalPosition(), Vec2{});
    EXPECT_LT(Length(camera.LocalPosition()), 0.25f);
    Wait(0.1);
    EXPECT_EQ(camera.LocalPosition(), Vec2{});
}

}  // namespace
