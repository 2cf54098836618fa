#pragma once

#include <string_view>

#include "core/items/level_item.h"

class Template;

/// A character that can be played.
class BodyItem : public LevelItem {
public:
    static constexpr std::string_view kFolder = "Items/Body";
    /// Owned from the start, and played until another is chosen.
    static constexpr char kFirst[] = "STAN";
    static constexpr int kMostUpgrades = 7;

    // The bought upgrades are stored under the character's name and these.
    static constexpr char kHealthKey[] = "buyhealth";
    static constexpr char kArmorKey[] = "buyarmor";
    static constexpr char kSpeedKey[] = "buyspeed";

    /// Null when no character has that name.
    static BodyItem* Find(std::string_view name);

    const Template* GetBodyPrefab() const { return m_body_prefab; }
    const Template* GetBodyPrefab_2() const { return m_body_prefab_2; }
    const Template* GetNetBodyPrefab() const { return m_net_body_prefab; }
    const std::string& SuperWeaponName() const { return m_super_weapons_name; }
    const Picture* SuperWeaponIcon() const { return m_super_weapons_icon; }
    /// His face, beside his health.
    const Picture* Portrait() const { return m_portrait; }

    float Health() const;
    float Arrmor() const { return m_armor + static_cast<float>(m_level_armor); }
    /// The force that moves him.
    float Speed() const;

    // Each is kept from 0 to the most that can be bought.
    int LevelHealth() const { return m_level_health; }
    int LevelArmor() const { return m_level_armor; }
    int LevelSpeed() const { return m_level_speed; }
    void SetLevelHealth(int level) { m_level_health = InRange(level); }
    void SetLevelArmor(int level) { m_level_armor = InRange(level); }
    void SetLevelSpeed(int level) { m_level_speed = InRange(level); }
    /// Takes over those of the three that are stored.
    void LoadUpgrades();

    int PriceLevelHealth() const { return m_price_level_health * (PriceFactor(m_level_health) + 1); }
    int PriceLevelArmor() const { return m_price_level_armor * (PriceFactor(m_level_armor) + 1); }
    int PriceLevelSpeed() const { return m_price_level_speed * (PriceFactor(m_level_speed) + 1); }

    void Describe(Fields& fields) override;

private:
    static int InRange(int level);

    const Template* m_body_prefab = nullptr;
    const Template* m_body_prefab_2 = nullptr;
    const Template* m_net_body_prefab = nullptr;
    float m_health = 50;
    float m_armor = 0;
    float m_speed = 3500;
    int m_level_health = 0;
    int m_level_armor = 0;
    int m_level_speed = 0;
    int m_price_level_health = 300;
    int m_price_level_armor = 300;
    int m_price_level_speed = 400;
    std::string m_super_weapons_name;
    const Picture* m_super_weapons_icon = nullptr;
    const Picture* m_portrait = nullptr;
};
