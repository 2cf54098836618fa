#include "level/bosses/eye_gun_boss_1.h"

#include "platform/scene/object.h"

namespace {

constexpr float kSpiralInterval = 0.06f;
constexpr float kSpiralStep = 10;
constexpr float kFullTurn = 360;
constexpr float kRingInterval = 1.5f;
constexpr float kSprayInterval = 0.06f;

constexpr float kSectorStarts[] = {30, 125, 220, 315};
constexpr int kSectorBullets = 7;
constexpr float kSectorStep = 5;
constexpr int kVolleysInBurst = 3;
constexpr float kBetweenVolleys = 0.2f;
constexpr float kBetweenBursts = 1;
constexpr float kBurstTurn = 30;

}  // namespace

void EyeGunBoss_1::Begin(Routine pattern) {
    StopRoutines();
    Run(std::move(pattern));
}

// A timed pattern fires again on the first frame on which its interval has gone by.

Routine EyeGunBoss_1::AttakV1() {
    for (float angle = 0;; angle = angle + kSpiralStep > kFullTurn ? kSpiralStep : angle + kSpiralStep) {
        m_volley.FireOne(Place(), Owner().Angle() + angle);
        co_await Seconds{kSpiralInterval};
    }
}

Routine EyeGunBoss_1::AttakV2() {
    m_volley.RestartRings();
    while (true) {
        m_volley.FireRing(Place(), Owner().Angle());
        co_await Seconds{kRingInterval};
    }
}

Routine EyeGunBoss_1::AttakV3() {
    while (true) {
        m_volley.FireAtRandom(Place(), Owner().Angle());
        co_await Seconds{kSprayInterval};
    }
}

Routine EyeGunBoss_1::AttakV4() {
    for (float offset = 0;; offset = offset + kBurstTurn > kFullTurn ? 0 : offset + kBurstTurn) {
        for (int volley = 0; volley < kVolleysInBurst; ++volley) {
            FireSectors(offset);
            co_await Seconds{kBetweenVolleys};
        }
        co_await Seconds{kBetweenBursts};
        co_await NextFrame{};
    }
}

Vec2 EyeGunBoss_1::Place() const { return Owner().Position(); }

void EyeGunBoss_1::FireSectors(float offset) const {
    // The sectors keep to the boss, however its eye is turned.
    const float angle = Owner().Top().Angle() + offset;
    for (const float start : kSectorStarts) m_volley.LaunchFan(Place(), angle + start, kSectorStep, kSectorBullets);
    m_volley.PlaySound();
}
