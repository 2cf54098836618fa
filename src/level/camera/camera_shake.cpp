#include "level/camera/camera_shake.h"

#include <glm/vec3.hpp>

#include "core/events.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"

namespace {

/// A point of the unit ball as the camera sees it, to which depth makes no difference.
Vec2 RandomInBall() {
    while (true) {
        const glm::vec3 point{Random::Real(-1, 1), Random::Real(-1, 1), Random::Real(-1, 1)};
        if (glm::length(point) <= 1) return {point.x, point.y};
    }
}

Vec2 AxesOf(CameraShake::ShakeMode mode) {
    using enum CameraShake::ShakeMode;
    return {mode != OnlyY && mode != OnlyZ, mode == OnlyY || mode == XY || mode == XYZ};
}

}  // namespace

void CameraShake::Shake(float duration, float power, ShakeMode mode) {
    if (!tr) return;
    if (percentComplete == 1) originalPos = tr->LocalPosition();
    i_Mode = mode;
    elapsed = 0;
    i_Duration = duration;
    i_Power = power;
}

void CameraShake::OnEnable() {
    WhileEnabled(events::Shake.Listen([](float duration, float power) { Shake(duration, power); }));
}

void CameraShake::OnStart() {
    percentComplete = 1;
    elapsed = i_Duration;  // the last scene may have ended in the middle of one
    tr = &Owner();
}

void CameraShake::OnFrame() {
    if (elapsed >= i_Duration || Time::Delta() == 0 || !tr) return;
    elapsed += Time::Delta();
    percentComplete = Clamp01(elapsed / i_Duration);
    tr->SetLocalPosition(originalPos + RandomInBall() * AxesOf(i_Mode) * i_Power * (1 - percentComplete));
}
