/*
 * Works out a weapon's effective numbers from its base values and seven upgrade steps. Describe
 * supplies both, LoadLevel then replaces the steps with the stored ones, for which it needs the
 * name, and the getters compute on each call without touching the base. Percentages add up and
 * don't compound: damage 100 at step 2 gives 130. The damage packet and the two magazines are not
 * part of Describe.
 */
#include "core/items/weapon_item.h"

#include <fmt/core.h>

#include "platform/numbers.h"
#include "platform/resources/fields.h"
#include "platform/services/settings.h"

namespace {

// What one upgrade step does, in per cent of the base.
constexpr float kDamageStep = 15;
constexpr float kFireRateStep = -12.5f;
constexpr float kCriticalStep = 25;
constexpr float kClipSizeStep = 15;
constexpr float kPierceStep = 25;
constexpr float kReloadStep = -12.5f;

constexpr float kAccuracyStepInDegrees = 0.5f;
constexpr int kHighestStep = 9;
// In seconds, and the lower limit whatever the steps come to.
constexpr float kFastestFireRate = 0.09f;
/// The spread that the shops show as no accuracy at all.
constexpr float kHopelessSpread = 20;

}  // namespace

WeaponItem* WeaponItem::Find(std::string_view name) {
    return Catalogue::Find<WeaponItem>(fmt::format("{}/{}", kFolder, name));
}

float WeaponItem::GetDamage() const { return Upgraded(m_damage, kDamageStep, m_level_damage); }

float WeaponItem::GetFireRate() const {
    // Nine steps take off 112.5 per cent, which alone would make the interval negative. With base
    // 0.2, step 4 gives 0.1, while step 5 gives 0.075 and is raised to 0.09.
    return std::max(Upgraded(m_fire_rate, kFireRateStep, m_level_fire_rate), kFastestFireRate);
}

// The step is a share of the base and not 25 points: a base of 1 per cent at step 4 becomes 2.
float WeaponItem::GetCritical() const { return Upgraded(m_critical, kCriticalStep, m_level_critical); }

int WeaponItem::GetClipSize() const {
    // Base 30 at step 1 comes to 34.5, and the fraction is dropped to leave whole cartridges.
    return Truncated(Upgraded(static_cast<float>(m_clip_size), kClipSizeStep, m_level_clip_size));
}

float WeaponItem::GetAccuracy() const {
    // A narrow base would otherwise pass below 0: 3 degrees at step 9 would be -1.5.
    return std::max(m_accuracy - kAccuracyStepInDegrees * static_cast<float>(m_level_accuracy), 0.0f);
}

// No spread maps to 100 and the hopeless spread to 0, so the figure rises as the spread narrows.
float WeaponItem::GetAccuracyView() const { return Constants::linear(GetAccuracy(), 0, kHopelessSpread, 100, 0); }

float WeaponItem::GetPierceArmor() const { return Upgraded(m_pierce_armor, kPierceStep, m_level_pierce_armor); }

float WeaponItem::GetReloadSpeed() const { return Upgraded(m_reload_speed, kReloadStep, m_level_reload_speed); }

void WeaponItem::LoadLevel() {
    // Unlike a character's levels, steps set by the definition don't survive an absent key.
    SetLevelDamage(Settings::GetInt(Name() + Constants::DAMAGE));
    SetLevelFireRate(Settings::GetInt(Name() + Constants::FIRE_RATE));
    SetLevelCritical(Settings::GetInt(Name() + Constants::CRITICAL));
    SetLevelClipSize(Settings::GetInt(Name() + Constants::CLIP_SIZE));
    SetLevelAccuracy(Settings::GetInt(Name() + Constants::ACCURACY));
    SetLevelPierceArmor(Settings::GetInt(Name() + Constants::PIERCE_ARMOR));
    SetLevelReloadSpeed(Settings::GetInt(Name() + Constants::RELOAD_SPEED));
}

int WeaponItem::InRange(int step) { return std::clamp(step, 0, kHighestStep); }

void WeaponItem::Describe(Fields& fields) {
    LevelItem::Describe(fields);
    fields("m_weapon_prefab", m_weapon_prefab);
    fields("m_net_weapon_prefab", m_net_weapon_prefab);
    fields("m_damage", m_damage);
    fields("m_fire_rate", m_fire_rate);
    fields("m_critical", m_critical);
    fields("m_clip_size", m_clip_size);
    fields("m_accuracy", m_accuracy);
    fields("m_pierce_armor", m_pierce_armor);
    fields("m_reload_speed", m_reload_speed);
    fields("m_bullet_cost", m_bullet_cost);
    fields("m_type_damage", m_type_damage);
    fields("m_type_wepon", m_type_wepon);
    fields("m_level_damage", m_level_damage);
    fields("m_level_fire_rate", m_level_fire_rate);
    fields("m_level_critical", m_level_critical);
    fields("m_level_clip_size", m_level_clip_size);
    fields("m_level_accuracy", m_level_accuracy);
    fields("m_level_pierce_armor", m_level_pierce_armor);
    fields("m_level_reload_speed", m_level_reload_speed);
    fields("m_price_level_damage", m_price_level_damage);
    fields("m_price_level_fire_rate", m_price_level_fire_rate);
    fields("m_price_level_critical", m_price_level_critical);
    fields("m_price_level_clip_size", m_price_level_clip_size);
    fields("m_price_level_accuracy", m_price_level_accuracy);
    fields("m_price_level_pierce_armor", m_price_level_pierce_armor);
    fields("m_price_level_reload_speed", m_price_level_reload_speed);
}
