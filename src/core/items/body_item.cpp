/*
 * Turns a playable character's base numbers and upgrade levels into the values the game uses. The
 * levels come with the definition, LoadUpgrades may replace them, and the setters pass them
 * through InRange. Health and speed are worked out afresh at each call, so the bases stay
 * unchanged.
 */
#include "core/items/body_item.h"

#include <fmt/core.h>

#include "platform/graphics/picture.h"
#include "platform/resources/fields.h"
#include "platform/services/settings.h"

namespace {

constexpr int kHealthPercentPerLevel = 25;
constexpr int kSpeedPercentPerLevel = 8;

}  // namespace

BodyItem* BodyItem::Find(std::string_view name) {
    return Catalogue::Find<BodyItem>(fmt::format("{}/{}", kFolder, name));
}

// With base 50 and level 1 this is 50 * 125 / 100 = 62.5, cut to 62.
float BodyItem::Health() const { return std::trunc(Upgraded(m_health, kHealthPercentPerLevel, m_level_health)); }

float BodyItem::Speed() const { return std::trunc(Upgraded(m_speed, kSpeedPercentPerLevel, m_level_speed)); }

void BodyItem::LoadUpgrades() {
    // The present level is the fallback, so a missing key keeps it, though the setter still clamps
    // it.
    SetLevelHealth(Settings::GetInt(Name() + kHealthKey, m_level_health));
    SetLevelArmor(Settings::GetInt(Name() + kArmorKey, m_level_armor));
    SetLevelSpeed(Settings::GetInt(Name() + kSpeedKey, m_level_speed));
}

int BodyItem::InRange(int level) { return std::clamp(level, 0, kMostUpgrades); }

void BodyItem::Describe(Fields& fields) {
    LevelItem::Describe(fields);
    fields("m_body_prefab", m_body_prefab);
    fields("m_body_prefab_2", m_body_prefab_2);
    fields("m_net_body_prefab", m_net_body_prefab);
    fields("m_health", m_health);
    fields("m_armor", m_armor);
    fields("m_speed", m_speed);
    fields("m_level_health", m_level_health);
    fields("m_level_armor", m_level_armor);
    fields("m_level_speed", m_level_speed);
    fields("m_price_level_health", m_price_level_health);
    fields("m_price_level_armor", m_price_level_armor);
    fields("m_price_level_speed", m_price_level_speed);
    fields("m_super_weapons_name", m_super_weapons_name);
    fields("m_super_weapons_icon", m_super_weapons_icon);
    fields("m_portrait", m_portrait);
}
