#pragma once

#include "core/services/clip_names.h"
#include "minigame/ast_gun.h"
#include "platform/scene/component.h"

class Animator;
class Body;
class Collider;
class TakeDamage;
struct DamageBox;

/// The space shooter's ship. A drag steers it: where the finger first lands is the middle of an unseen stick, and the
/// ship is pushed towards the finger the harder the farther it is. Its two guns fire by themselves, and one hit
/// destroys it.
class AstPlayerController : public Component {
public:
    /// The ship, at which the enemies' turrets aim.
    static inline Handle<Object> m_position_player;

    void Describe(Fields& fields) override;

    void SetBullet(AstGun::CurrBullet curr_bullet);
    /// Back at the start, whole, with the first bullets and a short while in which nothing hurts it.
    void AstRelife();
    void SlotOnDamage(const DamageBox& damage);

    bool IsDead() const { return m_is_dead; }
    bool IsImortal() const { return m_is_imortal; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnStep() override;

    Routine Imortal();
    /// A destroyed ship neither fires nor is there to be hit.
    void ShowWreck(bool wrecked);

    float m_speed = 800;
    /// The drag in screen pixels at which the push stops growing.
    float m_max_power = 100;
    Handle<Body> m_rbd;
    Vec2 m_mouse_start{};
    Vec2 m_mouse_end{};
    Vec2 m_direction{};
    float m_magnitude = 0;
    bool m_is_move = false;
    Handle<AstGun> m_gun_1;
    Handle<AstGun> m_gun_2;
    bool m_is_shoot = false;
    Handle<TakeDamage> m_take_damage;
    bool m_is_dead = false;
    Handle<Animator> m_animator;
    bool m_is_sound = true;
    const Template* m_explosion = nullptr;
    SoundName m_sound_dead;
    Vec2 m_start_position{};
    bool m_is_imortal = false;

    Handle<Collider> m_hull;
    /// Shown while nothing can hurt the ship.
    Handle<Object> m_shield;
};
