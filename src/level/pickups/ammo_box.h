#pragma once

#include <optional>
#include <string>

#include "core/constants.h"
#include "platform/scene/component.h"

class WeaponManager;

/// A box of cartridges for every firearm in the players' slots. Both players on this device are served, whoever
/// touched it, and it stays where it is for as long as neither carries anything it fits.
class AmmoBox : public Component {
public:
    /// Fills the pools of one player's slots; false when none of them takes cartridges.
    bool player_collision(WeaponManager& weapon_manager);
    void destroy_object();

    void Describe(Fields& fields) override;
    void ListCues(Cues& cues) override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    /// What it holds for a weapon of one kind, and the line of the floating text that says so.
    struct Supply {
        int m_amount = 0;
        std::string m_line;
    };

    /// Nothing for bare hands, melee weapons and kinds without cartridges.
    std::optional<Supply> SupplyFor(Constants::TypeWeapon type) const;
    std::optional<Supply> SupplyFor(StatType pool) const;
    /// Tells what a player got, and puts the box away.
    void Hand(std::string_view text);

    /// A player has touched it.
    virtual void Open();

    bool m_is_activate = false;

private:
    /// A kind of weapon that takes cartridges: its pool, what the box holds for it, and its name in the text.
    struct Kind {
        Constants::TypeWeapon m_weapon;
        StatType m_pool;
        int AmmoBox::*m_amount;
        std::string_view m_label;
    };
    static const Kind kKinds[];

    void OnEnable() override { m_is_activate = false; }
    void Touch(const Object& other);
    std::optional<Supply> SupplyOf(const Kind* kind) const;

    int m_ammo_pistol = 100;
    int m_ammo_rifle = 120;
    int m_ammo_smg = 120;
    int m_ammo_sniper = 50;
    int m_ammo_shotgun = 50;
    int m_ammo_laser = 100;
    int m_ammo_rocket = 20;
    const Template* m_shine = nullptr;
};
