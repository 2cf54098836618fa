#pragma once

#include "platform/scene/object.h"

/// Shakes a camera about its place of rest. There is one shake for the whole game, and the last component to start
/// is the one that shows it.
class CameraShake : public Component {
public:
    enum class ShakeMode { OnlyX, OnlyY, OnlyZ, XY, XZ, XYZ };

    /// The power is the farthest that the camera is thrown, at the start. It replaces a shake that is going on.
    static void Shake(float duration, float power, ShakeMode mode = ShakeMode::XYZ);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    static inline Handle<Object> tr;
    static inline float elapsed = 0;
    static inline float i_Duration = 0;
    static inline float i_Power = 0;
    static inline float percentComplete = 1;
    static inline ShakeMode i_Mode = ShakeMode::XYZ;
    static inline Vec2 originalPos{};
};
