#pragma once

#include <string>

#include "core/services/clip_names.h"
#include "level/props/interaction_zone.h"

class Animator;
class Picture;
class Sprite;
class WeaponItem;

/// A chest with a weapon in it. Opening it puts the weapon in the shop for good; once found, it stays open.
class ChestsWeapon : public InteractionZone {
public:
    /// The stored setting that says whether a weapon is still to be found: 1, or absent, until a chest gives it.
    static std::string HideKey(const WeaponItem& weapon);
    static bool IsFound(const WeaponItem& weapon);

    void SetSpriteChest(bool is_open);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    bool HasOffer() const override { return m_weapon_item && !m_is_take; }
    void Interact() override;

    WeaponItem* m_weapon_item = nullptr;
    const Picture* m_sprite_open = nullptr;
    const Picture* m_sprite_close = nullptr;
    Handle<Sprite> m_sprite_renderer;
    /// Open, now or in an earlier run.
    bool m_is_take = false;
    SoundName m_sound_chest_open;
    Handle<Animator> m_animator;
};

/// What is said beside a chest while its weapon is still to be found; it goes once that has been.
class ChestsMonologWeaponIsHide : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    const WeaponItem* m_weapon_item = nullptr;
};
