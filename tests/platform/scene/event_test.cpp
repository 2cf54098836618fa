/*
 * Checks which listeners an event calls when they come and go during a raise, and how a bus name
 * is tied to one payload type.
 */
#include "platform/scene/bus.h"
#include "support/engine_test.h"

TEST(Event, CallsThoseWhoListenedWhenItWasRaised) {
    Event<> event;
    std::string calls;
    Subscription second;
    Subscription late;
    const Subscription first = event.Listen([&] {
        calls += "first ";
        // A raise works on the listeners it began with: second is still called once after this,
        // and late waits for the next raise.
        second.Reset();
        late = event.Listen([&] { calls += "late "; });
    });
    second = event.Listen([&] { calls += "second "; });

    event.Raise();
    EXPECT_EQ(std::exchange(calls, ""), "first second ");
    event.Raise();
    EXPECT_EQ(calls, "first late ");
}

using BusTest = EngineTest;

TEST_F(BusTest, ANameHoldsItsPayloadOnlyWhileItHasListeners) {
    int heard = 0;
    Subscription listening = BusEvent<int>("Ping").Listen([&](int number) { heard = number; });
    BusEvent<unsigned>("Ping").Broadcast(1);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(heard, 0);

    // Without this, the new Listen would run before the assignment drops the int listener, while
    // the name is still bound to int.
    listening.Reset();
    listening = BusEvent<unsigned>("Ping").Listen([&](unsigned number) { heard = static_cast<int>(number); });
    EXPECT_TRUE(BusChannel::BroadcastNumber("Ping", 7));
    EXPECT_FALSE(BusChannel::BroadcastNumber("Ping", std::nullopt));
    EXPECT_EQ(heard, 7);
}
