#include "platform/physics/body.h"
#include "support/engine_test.h"
#include "support/player_files.h"

namespace {

/// The places in a level that report themselves, with the player's files in a folder of their own.
class AnalyticPlaces : public WithPlayerFiles<EngineTest> {
protected:
    /// Something solid that walks east at two units a second from `start`.
    Object& Walker(Vec2 start, const std::string& tag, const std::string& layer) {
        Object& walker = Make("{ tag: " + tag + ", layer: " + layer +
                              ", components: { Body: {}, CircleCollider: { radius: 0.35 } } }");
        walker.SetPosition(start);
        walker.Get<Body>()->SetVelocity({2, 0});
        return walker;
    }
};

TEST_F(AnalyticPlaces, TheFirstToWalkInReportsThePlaceOnceAndANamelessOneIsGoneAtTheStart) {
    const Handle<Object> place =
        &Make("{ base: Prefabs/Level/AnalyticsZone, components: { TriggerAnalytic: { m_event_name: Boss_Arena } } }");
    const Handle<Object> nameless = &Make("{ base: Prefabs/Level/AnalyticsZone, position: [0, 4] }");
    Frames(1);
    EXPECT_FALSE(nameless) << "a place without a name removes itself";
    EXPECT_TRUE(place);

    // An enemy walks through unnoticed, since the zone lies on the players' layer; but no tag is asked for, so the
    // first on that layer reports it, and a player after it finds it gone.
    Walker({-3, 0}, "Enemy", "Enemy");
    Walker({-4, 0}, "Untagged", "Player");
    Walker({-5, 0}, "Player", "Player");
    Walker({-3, 4}, "Player", "Player");
    Wait(0.9);
    EXPECT_EQ(Analytics(), "");
    ASSERT_TRUE(WaitUntil(0.4, [&] { return !place; })) << "gone before the player came";
    Wait(2);
    EXPECT_EQ(Analytics(), "Boss_Arena\n");
}

}  // namespace
