#pragma once

#include <string>

#include "core/stats/stat_type.h"

/// The enumerations, limits and keys of stored settings that the whole game shares.
namespace Constants {

/// NPS is a companion.
enum class TypePlayer { PLAYERONE, PLAYERTWO, NPS };
/// The side that a damage packet is meant for. NONE and ALL both hurt everyone.
enum class ObjectDamage { NONE = 0, PLAYER = 1, ENEMY = 2, ALL = 4 };
enum class TypeDamage { NONE = 0, PHYSICAL = 1, PLASMA = 2, ACID = 4 };
/// ARM is a melee weapon, or bare hands.
enum class TypeWeapon { NONE, ARM, PISTOL, RIFLE, SMG, SNIPER, SHOOTGUN, LASER, ROCKET };
enum class EyeDir { LEFT, RIGHT };

inline constexpr int MAX_WEAPONS = 3;
inline constexpr int PLAYERS_COUNT = 2;

inline constexpr int MAX_AMMO_PISTOL = 350;
inline constexpr int MAX_AMMO_RIFLE = 500;
inline constexpr int MAX_AMMO_SMG = 650;
inline constexpr int MAX_AMMO_LASER = 1000;
inline constexpr int MAX_AMMO_SHOOTGUN = 120;
inline constexpr int MAX_AMMO_SNIPER = 200;
inline constexpr int MAX_AMMO_ROCKET = 40;

/// Two players share this device.
inline bool IS_TWO_PLAYER = false;
inline std::string NET_NAME_PLAYER;

inline constexpr char SOUND_ON[] = "SOUND_ON";
inline constexpr char MUSIC_ON[] = "MUSIC_ON";
inline constexpr char PROGRESSLEVEL[] = "progress_level";
inline constexpr char PROGRESSMULTI[] = "progress_multi";
inline constexpr char MONEY[] = "MONEY";
inline constexpr char KILL_ALL[] = "KILL_ALL";

// A player's keys are one of these two prefixes and one of the endings below them.
inline constexpr char PL_1[] = "pl_1";
inline constexpr char PL_2[] = "pl_2";
inline constexpr char WEAPON_NAME_SLOT[] = "weapon_name_slot";
inline constexpr char WEAPON_LEVEL_SLOT[] = "weapon_level_slot";
inline constexpr char WEAPON_CURR[] = "weapon_curr";
inline constexpr char AMMO_PISTOL[] = "ammo_pistol";
inline constexpr char AMMO_RIFLE[] = "ammo_rifle";
inline constexpr char AMMO_SMG[] = "ammo_smg";
inline constexpr char AMMO_LASER[] = "ammo_laser";
inline constexpr char AMMO_SNIPER[] = "ammo_sniper";
inline constexpr char AMMO_SHOTGUN[] = "ammo_shotgun";
inline constexpr char AMMO_ROCKET[] = "ammo_rocket";
inline constexpr char MAGAZINE[] = "magazine";

// A weapon's keys are its name and one of these.
inline constexpr char LEVEL[] = "level";
inline constexpr char DAMAGE[] = "damage";
inline constexpr char FIRE_RATE[] = "fire_rate";
inline constexpr char CRITICAL[] = "critical";
inline constexpr char CLIP_SIZE[] = "clip_size";
inline constexpr char ACCURACY[] = "accuracy";
inline constexpr char PIERCE_ARMOR[] = "pierce_armor";
inline constexpr char RELOAD_SPEED[] = "reload_speed";

// Names on the event bus.
inline constexpr char CHANGE_MONEY[] = "CHMONEY";
inline constexpr char KILL[] = "KILL";

constexpr StatType ConvertTypeDamageToStatType(TypeDamage type) {
    switch (type) {
        case TypeDamage::PHYSICAL: return StatType::DAMAGE;
        case TypeDamage::PLASMA: return StatType::DAMAGE_PLASMA;
        case TypeDamage::ACID: return StatType::DAMAGE_ACID;
        default: return StatType::NONE;
    }
}

/// Maps x from the range x0..x1 onto y0..y1, and beyond.
constexpr float linear(float x, float x0, float x1, float y0, float y1) {
    return x1 == x0 ? (y0 + y1) / 2 : (x - x0) * (y1 - y0) / (x1 - x0) + y0;
}

}  // namespace Constants
