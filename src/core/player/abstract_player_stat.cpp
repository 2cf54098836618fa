/*
 * Holds a player character's stats and carries out the shared steps of being hurt and coming back.
 * An attack reaches SlotOnDamage, which the heirs implement; AdmitHit tells its caller whether a
 * hit counts and for how much, and leaves the health to that caller. The dead state and
 * m_is_immortal both block hits, and enabling as well as reviving starts a spell of immunity.
 */
#include "core/player/abstract_player_stat.h"

#include "core/effects/decal_bloods.h"
#include "core/events.h"
#include "core/items/body_item.h"
#include "platform/graphics/sprite.h"
#include "platform/numbers.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

namespace {

constexpr float kImmortalWhenEnabled = 0.5f;
constexpr float kImmortalWhenRevived = 4;

constexpr Vec2 kBloodOffset{0, 1};
// Half a unit below the critical text, so that the two appear apart.
constexpr Vec2 kDamageTextOffset{0, 2};
constexpr Vec2 kCriticalTextOffset{0, 2.5f};

}  // namespace

// White stands in when the character has no such sprite.
Color AbstractPlayerStat::BodyColor() const { return m_body_sprite ? m_body_sprite->GetColor() : kWhite; }

StatValue* AbstractPlayerStat::GetStat(StatType type) {
    switch (type) {
        case StatType::HEALTH: return &m_health;
        case StatType::SPEED: return &m_speed;
        case StatType::ARMOR: return &m_armor;
        case StatType::DAMAGE: return &m_damage;
        case StatType::DAMAGE_PLASMA: return &m_damage_plasma;
        case StatType::DAMAGE_ACID: return &m_damage_acid;
        case StatType::DAMAGE_ARM: return &m_damage_arm;
        case StatType::PIERCE_ARMOR: return &m_pierce_armor;
        // Types such as MAGAZINE end here, and the modifier methods skip them.
        default: return nullptr;
    }
}

void AbstractPlayerStat::AddModifier(std::span<const StatModifier> modifiers) {
    for (const StatModifier& modifier : modifiers) {
        if (StatValue* stat = GetStat(modifier.m_stat_type)) stat->AddModifier(modifier);
    }
}

void AbstractPlayerStat::RemoveModifier(std::span<const StatModifier> modifiers) {
    for (const StatModifier& modifier : modifiers) {
        if (StatValue* stat = GetStat(modifier.m_stat_type)) stat->RemoveModifier(modifier);
    }
}

// Takes plain numbers, so it has to be called again for later changes of the character's levels to
// count.
void AbstractPlayerStat::TakeBasesFrom(const BodyItem& character) {
    m_health.SetBaseValue(character.Health());
    m_armor.SetBaseValue(character.Arrmor());
    m_speed.SetBaseValue(character.Speed());
}

void AbstractPlayerStat::Describe(Fields& fields) {
    fields("m_type_player", m_type_player);
    fields("m_health", m_health);
    fields("m_armor", m_armor);
    fields("m_speed", m_speed);
    fields("m_damage", m_damage);
    fields("m_damage_plasma", m_damage_plasma);
    fields("m_damage_acid", m_damage_acid);
    fields("m_pierce_armor", m_pierce_armor);
    fields("m_blood", m_blood);
    fields("m_decals_blood", m_decals_blood);
    fields("m_decals_body", m_decals_body);
    fields("m_damage_arm", m_damage_arm);
}

void AbstractPlayerStat::OnCreate() {
    m_take_damage = Owner().Get<TakeDamage>();
    m_centre_shoot = Owner().Find("CentreShoot");
    m_body_sprite = Owner().Find<Sprite>("Sprites/Тело");
}

void AbstractPlayerStat::OnEnable() {
    // Comes before the check, so he gets the immunity even without a TakeDamage to listen to.
    Run(Immortal(kImmortalWhenEnabled));
    if (!m_take_damage) return;
    WhileEnabled(m_take_damage->DelegateOnDamage.Listen([this](const DamageBox& packet) { SlotOnDamage(packet); }));
}

std::optional<float> AbstractPlayerStat::AdmitHit(const DamageBox& packet) const {
    // A refused hit leaves before any text appears. The empty result is distinct from a damage of
    // 0, which would still be shown and returned.
    if (!packet.HurtsPlayers() || m_is_immortal || IsDead()) return std::nullopt;
    const float damage = packet.DamageThrough(m_armor.Value());
    events::TxR.Broadcast(Owner().Position() + kDamageTextOffset, FormatNumber(damage));
    if (packet.IsCriticalDamage()) events::TxR.Broadcast(Owner().Position() + kCriticalTextOffset, "CRIT");
    return damage;
}

void AbstractPlayerStat::BloadAndDecals() const {
    Pool::Spawn(m_blood, Owner().Position() + kBloodOffset, Owner().Angle());
    DecalBloods::Leave(m_decals_blood, Owner());
}

void AbstractPlayerStat::DecalsBody() const {
    // Leave may give null, or an object without DecalBloods; either way the colouring is skipped.
    const Object* remains = DecalBloods::Leave(m_decals_body, Owner());
    if (DecalBloods* decal = remains ? remains->Get<DecalBloods>() : nullptr) decal->SetColorBody(BodyColor());
}

void AbstractPlayerStat::Revive() {
    SetDead(false);
    Run(Immortal(kImmortalWhenRevived));
    // Refills the health alone, whatever the name suggests; the other stats are left as they are.
    CurrAllValueToMax();
}

Routine AbstractPlayerStat::Immortal(float seconds) {
    // AdmitHit refuses hits while this is set, which lasts until the wait below is over.
    m_is_immortal = true;
    co_await Seconds{seconds};
    m_is_immortal = false;
}
