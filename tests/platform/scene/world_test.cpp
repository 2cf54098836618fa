/*
 * Places objects whose components record the calls they get, then checks call order, pausing,
 * destruction, scene loads, step timing, mirrored transforms and pooling. Witness appends to the
 * global g_calls, which TakeCalls returns and empties, so an expectation covers what happened
 * since the last take. The fixture writes its assets before it restarts the engine, so that the
 * restarted one finds them.
 */
#include <gmock/gmock.h>

#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"

namespace {

std::string g_calls;

}  // namespace

/// Writes down the calls that it gets.
class Witness : public Component {
public:
    int m_steps = 0;
    int m_frames = 0;

private:
    void Describe(Fields& fields) override { fields("switches_off", m_switches_off); }
    void OnCreate() override {
        Note("create");
        // This runs in the middle of the batch, before the other object has had its turn, so that
        // one gets neither create nor enable until it is switched on.
        if (m_switches_off) m_switches_off->SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { ++m_steps; }
    void OnFrame() override { ++m_frames; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* call) const { g_calls += Owner().Name() + "." + call + " "; }

    Handle<Object> m_switches_off;
};

/// Counts its frames and steps, and asks for no frames while it is idle.
class Sleeper : public Component {
public:
    int m_steps = 0;
    int m_frames = 0;
    bool m_idle = false;

    void Wake() {
        // With m_idle still set, the next OnFrame would pause the component again.
        m_idle = false;
        Resume(Phase::Frame);
    }

private:
    void OnStep() override { ++m_steps; }
    void OnFrame() override {
        ++m_frames;
        if (m_idle) Pause(Phase::Frame);
    }
};

class WorldTest : public EngineTest {
protected:
    WorldTest() {
        m_registry.Add<Witness>();
        m_registry.Add<Sleeper>();
        m_assets.Write("Prefabs/Thing.yaml", "{scale: 2, components: {Witness: {}}}");
        m_assets.Write("Scenes/empty.yaml", "{}");
        m_options.m_extra_asset_folders.push_back(m_assets.Path());
        Restart();
        // The log outlives the fixture, so calls left by an earlier test are dropped here.
        TakeCalls();
    }

    static std::string TakeCalls() { return std::exchange(g_calls, ""); }

    TemporaryFolder m_assets;
};

TEST_F(WorldTest, CreatesAWholeBatchBeforeEnablingAndLetsWhatIsSwitchedOffWait) {
    Object& top = Make(R"(
components: { Witness: { switches_off: Off } }
children:
  Off: { components: { Witness: {} } }
  Disabled: { components: { Witness: { enabled: false } } }
  On: { components: { Witness: {} } })");
    // Off is missing because Made switched it off while being created; Disabled is created but
    // neither enabled nor, later, started.
    EXPECT_EQ(TakeCalls(), "Made.create Disabled.create On.create Made.enable On.enable ");

    Frames(2);
    EXPECT_EQ(TakeCalls(), "Made.start On.start ");

    top.Find("Off")->SetActive(true);
    EXPECT_EQ(TakeCalls(), "Off.create Off.enable ");
}

TEST_F(WorldTest, APausedComponentGetsNoFramesUntilItResumesOrIsEnabledAgain) {
    Sleeper& sleeper = *Make("components: { Sleeper: {} }").Get<Sleeper>();
    Frames(2);
    const int steps = sleeper.m_steps;
    sleeper.m_idle = true;
    Frames(3);
    EXPECT_EQ(sleeper.m_frames, 3) << "the frame that paused it was its last";
    EXPECT_GT(sleeper.m_steps, steps) << "its steps go on";

    sleeper.Wake();
    Frames(2);
    EXPECT_EQ(sleeper.m_frames, 5);

    sleeper.m_idle = true;
    Frames(2);
    sleeper.SetEnabled(false);
    sleeper.Wake();
    Frames(2);
    EXPECT_EQ(sleeper.m_frames, 6) << "a disabled one stays out whatever it asks";
    sleeper.SetEnabled(true);
    Frames(2);
    EXPECT_EQ(sleeper.m_frames, 8) << "enabling lists it again";
}

TEST_F(WorldTest, DestroysAtTheEndOfTheFrameAndEmptiesHandlesForGood) {
    const Handle<Object> thing = &Place("Prefabs/Thing");
    const Handle<Witness> witness = thing->Get<Witness>();
    thing->Destroy();
    // A second Destroy in the same frame must not lead to a second round of calls, and the handle
    // stays good until the frame ends.
    thing->Destroy();
    EXPECT_TRUE(thing);

    Frames(1);
    EXPECT_THAT(TakeCalls(), testing::EndsWith("Thing.start Thing.disable Thing.destroy "));
    // A new object from the same template must not bring the old handles back to life.
    Place("Prefabs/Thing");
    EXPECT_FALSE(thing);
    EXPECT_FALSE(witness);
}

TEST_F(WorldTest, ASceneLoadSparesOnlyWhatIsKept) {
    const Handle<Object> kept = &Place("Prefabs/Thing");
    const Handle<Object> lost = &Place("Prefabs/Thing");
    kept->KeepAcrossScenes();
    LoadScene("empty");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);

    // The file exists but lies outside Scenes: the load reports one error and the current scene
    // stays.
    LoadScene("../Prefabs/Thing");
    EXPECT_EQ(World::SceneName(), "empty");
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(WorldTest, StepsFollowGameTimeWithCappedCatchUp) {
    const Witness& witness = *Place("Prefabs/Thing").Get<Witness>();
    Wait(1);
    EXPECT_EQ(witness.m_steps, 50);

    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(witness.m_steps, 50);
    EXPECT_EQ(witness.m_frames, 120);

    Time::SetScale(1);
    // A step covers 0.02 seconds, so thirty seconds in one frame would mean 1500 steps; the
    // catch-up ends after 5.
    m_engine->Frame(30);
    EXPECT_EQ(witness.m_steps, 55);
}

TEST_F(WorldTest, AMirroredParentMirrorsPlacesAndTurns) {
    Object& figure =
        Make("{position: [5, 0], scale: [-1, 1], children: {Gun: {children: {Muzzle: {position: [1, 0]}}}}}");
    figure.Find("Gun")->SetAngle(-90);
    Object& muzzle = *figure.Find("Gun/Muzzle");
    // Under the mirrored figure a world angle of -90 is a local one of +90. It turns the muzzle's
    // (1, 0) into (0, 1), the mirror leaves an x of 0 alone, and adding (5, 0) gives (5, 1).
    // Without the mirror it would be (5, -1).
    EXPECT_LT(Distance(muzzle.Position(), {5, 1}), 1e-5f);

    muzzle.SetParent(nullptr);
    EXPECT_LT(Distance(muzzle.Position(), {5, 1}), 1e-5f);
    EXPECT_FLOAT_EQ(muzzle.Angle(), -90);
    EXPECT_TRUE(muzzle.IsMirrored());
}

TEST_F(WorldTest, ThePoolReusesAnObjectOnceHoweverOftenItIsReturned) {
    const Template* source = Catalogue::Find<Template>("Prefabs/Thing");
    Object& parent = Make("{scale: [-1, 1]}");
    Object* first = Pool::Spawn(source, {1, 2}, 30);
    first->SetParent(&parent);
    first->SetLocalScale({5, 5});
    Pool::Despawn(*first);
    Pool::Despawn(*first);
    // Place made this one without the pool; the next Spawn must still hand back first.
    Pool::Despawn(Place("Prefabs/Thing"));
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(parent.Children().empty());

    EXPECT_EQ(Pool::Spawn(source, {3, 4}), first);
    EXPECT_EQ(first->Position(), Vec2(3, 4));
    EXPECT_EQ(first->Scale(), Vec2(2, 2));
    // Returned twice, first must be listed once: a second entry would hand it out again while it
    // is in use.
    EXPECT_NE(Pool::Spawn(source, {}), first);
}
