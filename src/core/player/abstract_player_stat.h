#pragma once

#include <optional>
#include <span>

#include "core/stats/aim_target.h"
#include "core/stats/stat_value.h"
#include "core/stats/take_damage.h"
#include "platform/color.h"
#include "platform/network/net_component.h"

class BodyItem;
class Sprite;

/// The stats of a player character and the steps of being hurt, whichever device decides them.
class AbstractPlayerStat : public NetComponent, public AimTarget {
public:
    Constants::TypePlayer GetTypePlayer() const { return m_type_player; }
    virtual bool IsDead() const = 0;
    /// The point that enemies aim at.
    Object* GetCentreShoot() const override { return m_centre_shoot; }
    /// Of his clothes, which his sleeves and what is left of him take too.
    Color BodyColor() const;

    /// Null for a type that characters don't have.
    StatValue* GetStat(StatType type);
    /// Each goes to the stat that it names, if there is one.
    void AddModifier(std::span<const StatModifier> modifiers);
    void RemoveModifier(std::span<const StatModifier> modifiers);
    void CurrAllValueToMax() { m_health.CurrValueToMax(); }
    /// Sets the bases of health, armour and speed to a character's, with the upgrades that it holds.
    void TakeBasesFrom(const BodyItem& character);

    virtual void SlotOnDamage(const DamageBox& packet) = 0;

    void Describe(Fields& fields) override;

    Constants::TypePlayer m_type_player = Constants::TypePlayer::PLAYERONE;
    StatValue m_health{StatType::HEALTH};
    StatValue m_armor{StatType::ARMOR};
    StatValue m_speed{StatType::SPEED};
    StatValue m_damage{StatType::DAMAGE};
    StatValue m_damage_plasma{StatType::DAMAGE_PLASMA};
    StatValue m_damage_acid{StatType::DAMAGE_ACID};
    StatValue m_pierce_armor{StatType::PIERCE_ARMOR};
    StatValue m_damage_arm;

protected:
    void OnCreate() override;
    /// Begins a moment of invulnerability, and listens for attacks.
    void OnEnable() override;

    /// Shows the damage that a packet does and returns it, for the caller to take off the health. Nothing when the
    /// packet can't hurt him now.
    std::optional<float> AdmitHit(const DamageBox& packet) const;
    void BloadAndDecals() const;
    void DecalsBody() const;
    /// Alive again at full health, and invulnerable for long enough to get away.
    void Revive();
    /// Where the dead flag is kept differs between a local and a networked player.
    virtual void SetDead(bool is_dead) = 0;

private:
    Routine Immortal(float seconds);

    Handle<TakeDamage> m_take_damage;
    bool m_is_immortal = false;
    const Template* m_blood = nullptr;
    const Template* m_decals_blood = nullptr;
    const Template* m_decals_body = nullptr;
    Handle<Object> m_centre_shoot;
    Handle<Sprite> m_body_sprite;
};
