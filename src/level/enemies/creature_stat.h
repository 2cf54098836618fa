#pragma once

#include <optional>
#include <vector>

#include "core/services/clip_names.h"
#include "core/stats/aim_target.h"
#include "core/stats/stat_value.h"
#include "core/stats/take_damage.h"

/// The health of an enemy or a companion, and the steps of being hurt and of dying that they have in common.
class CreatureStat : public Component, public AimTarget {
public:
    bool IsDead() const { return m_is_dead; }
    Object* GetCentreShoot() const override { return m_centre_shoot; }

    /// Sets the base and the current health, for this life only.
    void OverrideHealth(float health);

    virtual void SlotOnDamage(const DamageBox& packet) = 0;

    void Describe(Fields& fields) override;

    /// After a hit that it survived, with the attacker if there is one.
    Event<Object*> OnDamage;
    StatValue m_health{StatType::HEALTH};
    StatValue m_armor{StatType::ARMOR};

protected:
    void OnCreate() override;
    void OnEnable() override;

    /// Takes the damage off the health, with a floating number and the HUD's health bar.
    void ShowAndTakeDamage(float damage, const DamageBox& packet);
    /// Reacts to a hit that has been taken off the health. False when it was the last, and the kill is counted.
    bool Survives(const DamageBox& packet);
    /// The cry, the blood and the decals of a death.
    void LeaveRemains(bool with_blood, bool turn_body = true) const;
    /// Leaves its parent, and then the world, unless somebody listens who wants to see to that.
    void FinishDeath(const Event<>& finishers);
    virtual void Vanish();

    void Cry(const std::vector<SoundName>& clips) const;
    void Spatter(const Template* effect) const;
    static bool IsBlow(const DamageBox& packet) { return packet.TypeWeapon() == Constants::TypeWeapon::ARM; }

    bool m_is_sound = true;

private:
    Handle<TakeDamage> m_take_damage;
    bool m_is_dead = false;
    Handle<Object> m_centre_shoot;
    const Template* m_blood = nullptr;
    const Template* m_decals_blood = nullptr;
    const Template* m_decals_body = nullptr;
    std::vector<SoundName> m_list_sound_dead;
    /// The base health to return to in the next life.
    std::optional<float> m_overridden_health;
};
