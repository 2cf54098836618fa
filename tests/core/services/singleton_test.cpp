/*
 * Checks the lifetime of a singleton service with a class made only for this. One created on
 * demand survives a scene change, while one that a scene held ends with that scene and is not made
 * again.
 */
#include "core/services/singleton.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A service that nothing else asks for.
class Probe : public Singleton<Probe> {};

using Services = EngineTest;

TEST_F(Services, OneIsMadeOnFirstUseAndOutlivesTheScenes) {
    Probe* made = Probe::Instance();
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->Owner().Name().starts_with("(singleton) ")) << made->Owner().Name();
    LoadScene("Playground");
    EXPECT_EQ(Probe::Instance(), made);
    EXPECT_EQ(World::FindAll<Probe>().size(), 1);
}

TEST_F(Services, OneThatASceneHeldEndsForTheRestOfTheRun) {
    Make("{}").Add<Probe>();
    Make("{}").Add<Probe>();
    EXPECT_TRUE(Probe::Instance());
    // Two instances are reported as an error, yet the caller still gets one of them.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("there should never be more than 1 singleton")));

    LoadScene("Playground");
    EXPECT_EQ(Probe::Instance(), nullptr);
    // Asking twice shows that the first null did not clear the way for a new instance.
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_TRUE(Logged("already destroyed on application quit. Won't create again - returning null."));
    EXPECT_TRUE(World::FindAll<Probe>().empty());
}

}  // namespace
