#pragma once

#include <memory>
#include <string_view>

#include "core/items/level_item.h"
#include "core/stats/damage_box.h"
#include "core/stats/stat_value.h"

/// A weapon. Both players of a device may hold the same one, so it has a magazine for each.
class WeaponItem : public LevelItem {
public:
    static constexpr std::string_view kFolder = "Items/Weapons";

    /// Null when no weapon has that name.
    static WeaponItem* Find(std::string_view name);

    const Template* GetWeaponPrefab() const { return m_weapon_prefab; }
    const Template* GetNetWeaponPrefab() const { return m_net_weapon_prefab; }
    Constants::TypeDamage GetTypeDamage() const { return m_type_damage; }
    Constants::TypeWeapon GetTypeWeapon() const { return m_type_wepon; }
    bool IsMelee() const { return m_type_wepon == Constants::TypeWeapon::ARM; }
    /// The price of one cartridge.
    int GetBulletCost() const { return m_bullet_cost; }

    /// The one packet that all its shots carry.
    const std::shared_ptr<DamageBox>& DamageBoxValue() const { return m_damage_box; }
    void SetDamageBoxValue(std::shared_ptr<DamageBox> packet) { m_damage_box = std::move(packet); }
    StatValue& Magazine() { return m_magazine; }
    StatValue& MagazineTwo() { return m_magazine_two; }

    float GetDamage() const;
    /// Seconds between shots.
    float GetFireRate() const;
    /// The chance in per cent.
    float GetCritical() const;
    int GetClipSize() const;
    /// Degrees of spread to either side.
    float GetAccuracy() const;
    /// The same in per cent, for the shops.
    float GetAccuracyView() const;
    float GetPierceArmor() const;
    /// Seconds that a reload takes.
    float GetReloadSpeed() const;

    // The upgrade steps, each kept from 0 to the highest that the shop sells.
    int LevelDamage() const { return m_level_damage; }
    int LevelFireRate() const { return m_level_fire_rate; }
    int LevelCritical() const { return m_level_critical; }
    int LevelClipSize() const { return m_level_clip_size; }
    int LevelAccuracy() const { return m_level_accuracy; }
    int LevelPierceArmor() const { return m_level_pierce_armor; }
    int LevelReloadSpeed() const { return m_level_reload_speed; }
    void SetLevelDamage(int step) { m_level_damage = InRange(step); }
    void SetLevelFireRate(int step) { m_level_fire_rate = InRange(step); }
    void SetLevelCritical(int step) { m_level_critical = InRange(step); }
    void SetLevelClipSize(int step) { m_level_clip_size = InRange(step); }
    void SetLevelAccuracy(int step) { m_level_accuracy = InRange(step); }
    void SetLevelPierceArmor(int step) { m_level_pierce_armor = InRange(step); }
    void SetLevelReloadSpeed(int step) { m_level_reload_speed = InRange(step); }
    /// Takes all seven from the stored settings; one that is absent is 0.
    void LoadLevel();

    int PriceLevelDamage() const { return m_price_level_damage * (m_level_damage + 1); }
    int PriceLevelFireRate() const { return m_price_level_fire_rate * (m_level_fire_rate + 1); }
    int PriceLevelCritical() const { return m_price_level_critical * (m_level_critical + 1); }
    int PriceLevelClipSize() const { return m_price_level_clip_size * (m_level_clip_size + 1); }
    int PriceLevelAccuracy() const { return m_price_level_accuracy * (m_level_accuracy + 1); }
    int PriceLevelPierceArmor() const { return m_price_level_pierce_armor * (m_level_pierce_armor + 1); }
    int PriceLevelReloadSpeed() const { return m_price_level_reload_speed * (m_level_reload_speed + 1); }

    void Describe(Fields& fields) override;

private:
    static int InRange(int step);

    const Template* m_weapon_prefab = nullptr;
    const Template* m_net_weapon_prefab = nullptr;
    float m_damage = 1;
    float m_fire_rate = 0.2f;
    float m_critical = 1;
    int m_clip_size = 30;
    float m_accuracy = 30;
    float m_pierce_armor = 0;
    float m_reload_speed = 1.5f;
    int m_bullet_cost = 10;
    Constants::TypeDamage m_type_damage = Constants::TypeDamage::PHYSICAL;
    Constants::TypeWeapon m_type_wepon = Constants::TypeWeapon::RIFLE;
    std::shared_ptr<DamageBox> m_damage_box = std::make_shared<DamageBox>();
    StatValue m_magazine{StatType::MAGAZINE};
    StatValue m_magazine_two{StatType::MAGAZINE};

    int m_level_damage = 0;
    int m_level_fire_rate = 0;
    int m_level_critical = 0;
    int m_level_clip_size = 0;
    int m_level_accuracy = 0;
    int m_level_pierce_armor = 0;
    int m_level_reload_speed = 0;

    int m_price_level_damage = 350;
    int m_price_level_fire_rate = 300;
    int m_price_level_critical = 300;
    int m_price_level_clip_size = 300;
    int m_price_level_accuracy = 100;
    int m_price_level_pierce_armor = 200;
    int m_price_level_reload_speed = 100;
};
