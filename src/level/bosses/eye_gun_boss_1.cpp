#include "level/bosses/eye_gun_boss_1.h"

#include "platform/scene/object.h"
#include "platform/scene/random.h"

namespace {

constexpr float kFullTurn = 360;

constexpr float kSpiralInterval = 0.06f;
constexpr float kSpiralStep = 10;

constexpr float kRingInterval = 1.5f;
constexpr int kRingSize = 18;
constexpr float kRingStep = kFullTurn / kRingSize;
constexpr float kRingTurn = 5;
constexpr float kMostRingTurn = 100;

constexpr float kSprayInterval = 0.06f;

constexpr float kSectorStarts[] = {30, 125, 220, 315};
constexpr int kSectorBullets = 7;
constexpr float kSectorStep = 5;
constexpr int kVolleysInBurst = 3;
constexpr float kBetweenVolleys = 0.2f;
constexpr float kBetweenBursts = 1;
constexpr float kBurstTurn = 30;

/// Turns an offset on, and back to 0 once it would pass its limit.
float TurnOn(float offset, float turn, float limit) { return offset + turn > limit ? 0 : offset + turn; }

}  // namespace

void EyeGunBoss_1::Launch(float first_angle, float step, int count) const {
    m_volley.LaunchFan(Owner().Position(), first_angle, step, count);
}

void EyeGunBoss_1::Begin(Routine pattern) {
    StopRoutines();
    Run(std::move(pattern));
}

// A timed pattern fires again on the first frame on which its interval has gone by.

Routine EyeGunBoss_1::AttakV1() {
    // After the shot at a full turn the spiral goes on at its first step, not at 0.
    for (float angle = 0;; angle = angle + kSpiralStep > kFullTurn ? kSpiralStep : angle + kSpiralStep) {
        Launch(Base() + angle);
        OnFiring();
        co_await Seconds{kSpiralInterval};
    }
}

Routine EyeGunBoss_1::AttakV2() {
    for (float offset = 0;; offset = TurnOn(offset, kRingTurn, kMostRingTurn)) {
        FireRing(offset);
        co_await Seconds{kRingInterval};
    }
}

Routine EyeGunBoss_1::AttakV3() {
    while (true) {
        Launch(Base() + static_cast<float>(Random::Int(0, static_cast<int>(kFullTurn))));
        OnFiring();
        co_await Seconds{kSprayInterval};
    }
}

Routine EyeGunBoss_1::AttakV4() {
    for (float offset = 0;; offset = TurnOn(offset, kBurstTurn, kFullTurn)) {
        for (int volley = 0; volley < kVolleysInBurst; ++volley) {
            FireSectors(offset);
            co_await Seconds{kBetweenVolleys};
        }
        co_await Seconds{kBetweenBursts};
        co_await NextFrame{};
    }
}

void EyeGunBoss_1::FireRing(float offset) const {
    Launch(Base() + offset + kRingStep, kRingStep, kRingSize);
    OnFiring();
}

void EyeGunBoss_1::FireSectors(float offset) const {
    // The sectors keep to the boss, however its eye is turned.
    const float angle = Owner().Top().Angle() + offset;
    for (const float start : kSectorStarts) Launch(angle + start, kSectorStep, kSectorBullets);
    OnFiring();
}

float EyeGunBoss_1::Base() const { return Owner().Angle(); }
