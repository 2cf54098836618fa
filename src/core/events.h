#pragma once

#include <cstdint>
#include <string_view>

#include "core/constants.h"
#include "platform/color.h"
#include "platform/math.h"
#include "platform/scene/bus.h"

class Buff;
class BuffManager;
class Object;
class Picture;
class WeaponItem;
struct MonologParam;

/// Every name on the event bus, with its payload. A text or a pointer in a payload is only good during the call.
namespace events {

using Constants::TypePlayer;

// Players. The `Net` forms carry the player's network object id, and no scene listens to both forms of a name.
inline constexpr BusEvent<TypePlayer> DestroyPlayer{"DestroyPlayer"};
inline constexpr BusEvent<std::uint32_t> NetDestroyPlayer{"DestroyPlayer"};
/// A panel asks the level to revive a player.
inline constexpr BusEvent<TypePlayer> ResetLife{"ResetLife"};
/// The level revives a player where he lies.
inline constexpr BusEvent<TypePlayer> RestartLife{"RestartLife"};
inline constexpr BusEvent<std::uint32_t> NetRestartLife{"RestartLife"};

// Weapons.
inline constexpr BusEvent<TypePlayer> NextWeapons{"NextWeapons"};
inline constexpr BusEvent<std::uint32_t> NetNextWeapons{"NextWeapons"};
/// Null for bare hands.
inline constexpr BusEvent<WeaponItem*, TypePlayer> CurrGunChanged{"CurrGunChanged"};
/// A reload began, and takes so many seconds.
inline constexpr BusEvent<float, TypePlayer> ReloadWeapons{"ReloadWeapons"};
inline constexpr BusEvent<> Pl1Reload{"Pl1Reload"};
inline constexpr BusEvent<> Pl2Reload{"Pl2Reload"};
/// With the level's number.
inline constexpr BusEvent<TypePlayer, int> SuperWeaponActivate{"SuperWeaponActivate"};
inline constexpr BusEvent<> SuperWeaponFull{"SuperWeaponFull"};
inline constexpr BusEvent<TypePlayer, const Picture*> SuperWeaponIconUpdate{"SuperWeaponIconUpdate"};

// The fight.
/// Damage dealt to an enemy, at most the health that it had left.
inline constexpr BusEvent<float> Dmg{"Dmg"};
/// An enemy's health: current and maximum.
inline constexpr BusEvent<float, float> EHP{"EHP"};
inline constexpr BusEvent<int> KILL{Constants::KILL};
/// Coins for the wallet.
inline constexpr BusEvent<int> CHMONEY{Constants::CHANGE_MONEY};
inline constexpr BusEvent<> BossIsDead{"BossIsDead"};
/// With the boss's health in per cent.
inline constexpr BusEvent<float> Boss1Roar{"Boss1Roar"};
/// The level's objective is complete.
inline constexpr BusEvent<> NextLevel{"NextLevel"};
inline constexpr BusEvent<Buff*> AddBuff{"AddBuff"};
inline constexpr BusEvent<::BuffManager*> BuffManager{"BuffManager"};

// Texts in the world: normal, red, green, gold, and in a given colour.
inline constexpr BusEvent<Vec2, std::string_view> TxN{"TxN"};
inline constexpr BusEvent<Vec2, std::string_view> TxR{"TxR"};
inline constexpr BusEvent<Vec2, std::string_view> TxG{"TxG"};
inline constexpr BusEvent<Vec2, std::string_view> TxGL{"TxGL"};
inline constexpr BusEvent<Vec2, std::string_view, Color> TxCl{"TxCl"};
inline constexpr BusEvent<const MonologParam&> Monolog{"Monolog"};
/// The player, his name, and whether the label goes away by itself.
inline constexpr BusEvent<Object*, std::string_view, bool> ShowNamePlayer{"ShowNamePlayer"};
inline constexpr BusEvent<Object*> DeleteNamePlayer{"DeleteNamePlayer"};

// Cameras.
/// Seconds and power.
inline constexpr BusEvent<float, float> Shake{"Shake"};
inline constexpr BusEvent<Object*> SetTrsfToCam{"SetTrsfToCam"};
inline constexpr BusEvent<Object*> SetTrsfToCam_2{"SetTrsfToCam_2"};

// Interaction zones, and the panels that they open.
inline constexpr BusEvent<> PlEntry{"PlEntry"};
inline constexpr BusEvent<> PlExit{"PlExit"};
inline constexpr BusEvent<WeaponItem*> PanelWeaponTakeOk{"PanelWeaponTakeOk"};
/// The amount in a safe, and the call that pays it.
inline constexpr BusEvent<int, Callback<>> PanelSafeMoney{"PanelSafeMoney"};
inline constexpr BusEvent<> RateUsShow{"RateUsShow"};

// The space shooter.
inline constexpr BusEvent<> MiniGameActivate{"MiniGameActivate"};
inline constexpr BusEvent<> MiniGameExit{"MiniGameExit"};
/// With the points scored.
inline constexpr BusEvent<int> AstKill{"AstKill"};
inline constexpr BusEvent<> AstRelife{"AstRelife"};
inline constexpr BusEvent<> AstrPlayerIsDead{"AstrPlayerIsDead"};

// The networked game.
inline constexpr BusEvent<std::string_view> LoadScene{"LoadScene"};
inline constexpr BusEvent<> OnStopClient{"OnStopClient"};

}  // namespace events
