#pragma once

#include <string>

#include "core/constants.h"
#include "core/player/target_search.h"

class AbstractPlayerStat;
class Animator;
class Body;
class Sprite;
class TargetAIMtoEnemy;

/// The steps by which the sticks move, aim, turn and animate a player character. Its heirs say when they are taken.
class AbstractPlayerController : public TargetSearch {
public:
    using EyeDir = Constants::EyeDir;

    EyeDir GetEyeDir() const { return m_eye_direction; }

protected:
    void OnCreate() override;
    void OnEnable() override { HideMarker(); }
    void OnDisable() override { StopRoutines(); }
    void OnSearched() override;

    /// Whether the gun slot stays level while the aim turns.
    virtual bool HoldsLevel() const { return false; }

    /// Pushes the body for one physics step.
    void Move();
    /// Follows the aim stick while it is held, and otherwise the target if there is one.
    void AimByStickOrTarget();
    void AimByMovement() { AimAlong(Axes(m_str_horizontal, m_str_vertical)); }
    void AimAtTarget();
    /// Turns him to the side that he aims at.
    void Face();
    void Animate(bool is_dead);

    void HideMarker();
    /// Has the mouse aim from this character.
    void TakeMouse();
    /// The player has switched the automatic aim on.
    static bool IsAutoAimHeld();

    Handle<Body> m_rb2d;
    Handle<AbstractPlayerStat> m_player_stat;
    Handle<Object> m_aim_rot;
    /// The arrow that shows where he aims.
    Handle<Sprite> m_aim_rot_sprite;
    bool m_is_sound = true;
    std::string m_str_horizontal = "Horizontal";
    std::string m_str_vertical = "Vertical";
    std::string m_str_hfire = "HFire";
    std::string m_str_vfire = "VFire";

private:
    static Vec2 Axes(std::string_view horizontal, std::string_view vertical);

    void AimAlong(Vec2 direction);
    void PointGun(float angle);

    Handle<Animator> m_animator;
    Handle<TargetAIMtoEnemy> m_target_aim_enemy;
    EyeDir m_eye_direction = EyeDir::RIGHT;
    Vec2 m_aim{1, 0};
    /// The gun's last angle, and the way he faced then.
    float m_prev_angle = 0;
    EyeDir m_prev_eye_direction = EyeDir::RIGHT;
};
