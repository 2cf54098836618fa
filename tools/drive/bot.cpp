#include "drive/bot.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "core/constants.h"
#include "core/events.h"
#include "core/items/weapon_item.h"
#include "core/player/player_stat.h"
#include "core/weapons/weapon_manager.h"
#include "drive/driver.h"
#include "drive/paths.h"
#include "drive/shopper.h"
#include "level/buffs/buff_effect.h"
#include "level/enemies/creature_stat.h"
#include "level/enemies/special_armor.h"
#include "level/flow/enemy_creator.h"
#include "level/flow/target_level.h"
#include "level/pickups/ammo_box.h"
#include "level/pickups/money_bonus.h"
#include "level/props/chests_weapon.h"
#include "level/props/door.h"
#include "level/props/door_lock.h"
#include "level/props/safe_with_money.h"
#include "net/net_health.h"
#include "net/net_player_stat.h"
#include "net/net_weapons_manager.h"
#include "platform/input/virtual_input.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/scene/layers.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/services/settings.h"
#include "platform/widgets/control.h"
#include "platform/widgets/image.h"

namespace {

/// The buttons by which a player goes on, most urgent first. A video is watched to its end, never closed early;
/// a safe whose video is not to be had is left shut.
constexpr std::array<std::string_view, 10> kButtonsToGoOn = {
    "PanelWatchAd/Panel/ButtonAd",
    "PanelRespawnPlayerOne/Panel/ButtonRespawn",
    "PanelRespawnPlayerTwo/Panel/ButtonRespawn",
    "PanelGameOver/ImageFade/ButtonADRestartGame",
    "PanelWeaponTakeOk/Panel/ButtonPlay",
    "PanelSafeMoney/Panel/ButtonAD",
    "PanelSafeMoney/Panel/ButtonExit",
    "PanelRateUs/ImageFade/ButtonBack",
    "PanelBoost/Panel/ButtonPlay",
    "Canvas/ButtonNext",
};

/// The buttons that take a continue, which a player who gives up leaves alone.
constexpr std::array<std::string_view, 4> kButtonsToContinue = {
    "PanelWatchAd/Panel/ButtonAd",
    "PanelRespawnPlayerOne/Panel/ButtonRespawn",
    "PanelRespawnPlayerTwo/Panel/ButtonRespawn",
    "PanelGameOver/ImageFade/ButtonADRestartGame",
};

/// The way from the main menu into the campaign, alone: the consent panel that covers the rest, then the level
/// choice, the one-player card and the play button, the panel on top first. The level's button and the page's next
/// button are found in `MenuButtonToTap`.
constexpr std::array<std::string_view, 3> kMenuButtons = {
    "PanelGDPR/Panel/ButtonYES",
    "PanelSelectPlayerMode/Panel/ButtonPlayer_1",
    "PanelMainMenu/Panel/ButtonSelectLevel",
};
constexpr std::string_view kLevelPages = "PanelSelectLevel/World_";

/// Where the coins of a level are spent before the next.
constexpr std::string_view kShop = "SelectCharacter";

/// While the house advert plays, nothing under it is touched.
constexpr std::string_view kVideoPlaying = "RewardedVideo/Countdown";

/// One player's HUD buttons.
struct Buttons {
    std::string_view m_weapons_change, m_super_weapon, m_super_weapon_gauge, m_reload;
};

/// The virtual controls of one player's sticks, and his buttons with one player and with two.
struct Hands {
    std::string_view m_horizontal, m_vertical, m_hfire, m_vfire, m_shoot;
    Buttons m_alone, m_sharing;
};

constexpr std::array<Hands, 2> kHands = {{
    {"Horizontal",
     "Vertical",
     "HFire",
     "VFire",
     "Shoot",
     {"PanelPlayerOne/Weapon/ButtonWeaponsChange", "PanelPlayerOne/ButtonSuperWeapon/ButtonSuperWeaponActivate",
      "PanelPlayerOne/ButtonSuperWeapon/Red", "PanelPlayerOne/ButtonReload"},
     {"PanelPlayerTwo/PlayerOne/Weapon/ButtonWeaponsChange",
      "PanelPlayerTwo/PlayerOne/ButtonSuperWeapon/ButtonSuperWeaponActivate",
      "PanelPlayerTwo/PlayerOne/ButtonSuperWeapon/Red", "PanelPlayerTwo/PlayerOne/ButtonReload"}},
    {"Horizontal2",
     "Vertical2",
     "HFire2",
     "VFire2",
     "Shoot2",
     {},
     {"PanelPlayerTwo/PlayerTwo/Weapon/ButtonWeaponsChange",
      "PanelPlayerTwo/PlayerTwo/ButtonSuperWeapon/ButtonSuperWeaponActivate",
      "PanelPlayerTwo/PlayerTwo/ButtonSuperWeapon/Red", "PanelPlayerTwo/PlayerTwo/ButtonReload"}},
}};

/// What the bot holds is its own, so that a stick the window shows doesn't let go of it.
const int kHolder = 0;
constexpr VirtualInput::Holder kBotHolder = &kHolder;

// Distances in world units: it fires from afar, closes in on what it can't see, and backs off from what comes near
// or comes in numbers.
constexpr float kFiringRange = 8.5f;
constexpr float kClosingRange = 5.5f;
constexpr float kBackingOffRange = 2.6f;
constexpr float kFeetRadius = 0.35f;
constexpr float kCornerReached = 0.3f;
constexpr float kLookAhead = 1.2f;
constexpr float kOfferReach = 20;
constexpr float kPickupReach = 30;
constexpr float kMeleeReach = 1.6f;
constexpr float kCrowdRadius = 6;
constexpr int kCrowdForSuperWeapon = 2;
/// So many in sight and close is more than it sidesteps: it backs away, firing.
constexpr int kCrowdToBackAwayFrom = 2;

/// Below this share of his health a player goes for first aid, and fires his super weapon at whatever is near.
constexpr float kHurt = 0.5f;
/// The pickups that give health back.
constexpr std::array<std::string_view, 2> kFirstAid = {"HealthPack", "BuffHealing"};

/// A weapon that does less than this share of what another would is put away.
constexpr float kWorthSwitching = 0.6f;
/// A magazine below this share of its size is topped up while nothing is in sight.
constexpr float kWorthReloading = 0.5f;
/// With fewer full magazines than this he goes for cartridges while nothing is in sight.
constexpr float kRunningLow = 3;

constexpr int kFramesBetweenTaps = 30;
constexpr int kFramesBetweenPaths = 20;
constexpr int kFramesOfASidestep = 80;
constexpr int kFramesBetweenOwnTaps = 40;

int WallLayers() {
    static const int layer = Layers::NumberOf("Static Environment");
    return layer;
}

bool CanSee(Vec2 from, Vec2 to) { return !Physics::IsBlocked(from, to, MaskOf(WallLayers())); }

bool IsClear(Vec2 from, Vec2 direction) {
    return !Physics::IsBlocked(from, from + direction * kLookAhead, MaskOf(WallLayers()), kFeetRadius);
}

Vec2 Turned(Vec2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// The nearest enemy still to be killed, sleeping or awake, bosses included; or with `what_remains`, the nearest
/// of whatever else the level still counts, such as a trap whose waves are still to come.
Object* NearestEnemy(Vec2 from, bool what_remains = false) {
    Object* nearest = nullptr;
    float best = INFINITY;
    const auto consider = [&](Object& enemy) {
        if (!enemy.IsActive()) return;
        const CreatureStat* stat = enemy.Get<CreatureStat>();
        if (stat && stat->IsDead()) return;
        if (!stat && !enemy.Get<EnemyCreator>() && !what_remains) return;
        const float distance = glm::distance(from, enemy.Position());
        if (distance < best) best = distance, nearest = &enemy;
    };
    const TargetLevel* level = TargetLevel::GetTargetLevel();
    if (Object* container = level ? level->GetEnemyTransform() : nullptr) {
        for (const auto& child : container->Children()) consider(*child);
    }
    for (CreatureStat* stat : World::FindAll<CreatureStat>()) {
        if (stat->Owner().HasTag("Enemy")) consider(stat->Owner());
    }
    return nearest;
}

Object* NearestCoin(Vec2 from) {
    Object* nearest = nullptr;
    float best = INFINITY;
    for (MoneyBonus* coin : World::FindAll<MoneyBonus>()) {
        if (!coin->Owner().IsActive()) continue;
        const float distance = glm::distance(from, coin->Owner().Position());
        if (distance < best) best = distance, nearest = &coin->Owner();
    }
    return nearest;
}

bool IsReachable(Vec2 from, Vec2 to) { return !Navigation::FindPath(from, to, kFeetRadius).m_is_partial; }

/// The nearest pickup of a kind that is still lying about and that `wanted` takes, within reach on foot.
template <class Pickup>
Object* NearestPickup(Vec2 from, float reach = kPickupReach, bool (*wanted)(const Object&) = nullptr) {
    Object* nearest = nullptr;
    float best = reach;
    for (Pickup* pickup : World::FindAll<Pickup>()) {
        Object& owner = pickup->Owner();
        const float distance = glm::distance(from, owner.Position());
        if (owner.IsActive() && distance < best && (!wanted || wanted(owner)) && IsReachable(from, owner.Position()))
            best = distance, nearest = &owner;
    }
    return nearest;
}

/// A chest or a safe still to be opened, not far off the way.
Object* NearestOffer(Vec2 from) {
    Object* nearest = nullptr;
    float best = kOfferReach;
    const auto consider = [&](InteractionZone& zone) {
        const float distance = glm::distance(from, zone.Owner().Position());
        if (!zone.Owner().IsActive() || !zone.HasOffer() || distance >= best) return;
        if (IsReachable(from, zone.Owner().Position())) best = distance, nearest = &zone.Owner();
    };
    for (ChestsWeapon* chest : World::FindAll<ChestsWeapon>()) consider(*chest);
    for (SafeWithMoney* safe : World::FindAll<SafeWithMoney>()) consider(*safe);
    return nearest;
}

bool IsFirstAid(const Object& pickup) { return std::ranges::find(kFirstAid, pickup.Name()) != kFirstAid.end(); }

/// The nearest pickup that heals, in reach: on a network its health pack, alone a first-aid kit or a healing buff.
Object* NearestFirstAid(Vec2 from) {
    if (Object* pack = NearestPickup<NetHealth>(from)) return pack;
    return NearestPickup<BuffEffect>(from, kPickupReach, IsFirstAid);
}

/// The nearest switch that a player can reach, of a door that is shut.
Object* SwitchToOpen(Vec2 from) {
    Object* nearest = nullptr;
    float best = INFINITY;
    for (DoorLock* lock : World::FindAll<DoorLock>()) {
        const Door* door = lock->GetDoor();
        const float distance = glm::distance(from, lock->Owner().Position());
        if (!lock->Owner().IsActive() || !door || !door->IsClose() || distance >= best) continue;
        if (IsReachable(from, lock->Owner().Position())) best = distance, nearest = &lock->Owner();
    }
    return nearest;
}

bool IsReady(std::string_view path) {
    const Object* object = FindObject(path);
    if (!object || !IsActiveAt(path)) return false;
    const Control* control = object->Get<Control>();
    return control && control->IsInteractable();
}

/// What a hit of the weapon takes off the creature, after its armour against that kind of damage.
float DamagePerHit(const WeaponItem& weapon, const CreatureStat* target) {
    if (!target) return weapon.GetDamage();
    float armour = target->m_armor.Value();
    if (const auto* special = dynamic_cast<const SpecialArmor*>(target)) {
        if (weapon.GetTypeDamage() == Constants::TypeDamage::PLASMA) armour = special->m_armor_plasma.Value();
        if (weapon.GetTypeDamage() == Constants::TypeDamage::ACID) armour = special->m_armor_acid.Value();
    }
    return DamageBox::CalcDamageAndDefence(weapon.GetDamage(), armour, weapon.GetPierceArmor());
}

/// The creature behind an enemy, also behind one that is still asleep in its creator.
const CreatureStat* StatOf(Object& enemy) {
    if (const CreatureStat* stat = enemy.Get<CreatureStat>()) return stat;
    for (const auto& child : enemy.Children()) {
        if (const CreatureStat* stat = child->Get<CreatureStat>()) return stat;
    }
    return nullptr;
}

bool IsBoss(Object& enemy) {
    const CreatureStat* stat = StatOf(enemy);
    return stat && stat->m_health.Value() >= 1000;
}

/// How many live enemies stand within the radius, in sight of the point.
int EnemiesAround(Vec2 point, float radius) {
    int count = 0;
    for (CreatureStat* stat : World::FindAll<CreatureStat>()) {
        const Object& enemy = stat->Owner();
        if (!enemy.IsActive() || stat->IsDead() || !enemy.HasTag("Enemy")) continue;
        if (glm::distance(point, enemy.Position()) < radius &&
            CanSee(point + Vec2{0, 1}, enemy.Position() + Vec2{0, 1}))
            ++count;
    }
    return count;
}

/// On the level choice, the furthest level that is open, or the next page while that level is not on this one.
std::string LevelToChoose() {
    const int furthest = std::max(Settings::GetInt(Constants::PROGRESSLEVEL, 1), 1);
    for (int page = 1; FindObject(fmt::format("{}{}", kLevelPages, page)); ++page) {
        const std::string shown = fmt::format("{}{}", kLevelPages, page);
        if (!IsActiveAt(shown)) continue;
        for (int level = furthest; level >= 1; --level) {
            std::string button = fmt::format("{}/PanelLevelButtons/Level_{}", shown, level);
            if (FindObject(button) && IsReady(button)) return button;
        }
        if (IsReady(shown + "/ButtonNext")) return shown + "/ButtonNext";
    }
    return "";
}

/// The first button that takes the player on: out of a panel, through the comic and the shop, into a level.
std::string ButtonToGoOn(bool continues) {
    for (const std::string_view button : kButtonsToGoOn) {
        if (!continues && std::ranges::find(kButtonsToContinue, button) != kButtonsToContinue.end()) continue;
        if (IsReady(button)) return std::string(button);
    }
    if (IsReady(kMenuButtons[0])) return std::string(kMenuButtons[0]);
    if (std::string level = LevelToChoose(); !level.empty()) return level;
    for (const std::string_view button : kMenuButtons) {
        if (IsReady(button)) return std::string(button);
    }
    return "";
}

/// A player's weapons as the bot reads them: the slots, and the cartridges as his own device knows them, counted
/// here or, in a networked level, by the host.
class Arsenal {
public:
    explicit Arsenal(WeaponManager& weapons) : m_manager(weapons), m_here(&weapons) {}
    explicit Arsenal(NetWeaponsManager& weapons) : m_manager(weapons), m_host(&weapons) {}

    const AbstractWeaponManager& Manager() const { return m_manager; }
    int CurrentSlot() const { return m_manager.GetCurrSlot(); }
    WeaponItem* Weapon(int slot) const { return m_manager.GetWeaponItem(slot); }

    float Loaded(int slot) const {
        if (m_host) return static_cast<float>(m_host->GetMagazine(slot));
        WeaponItem* weapon = Weapon(slot);
        if (!weapon) return 0;
        const bool second = Constants::IS_TWO_PLAYER && m_here == WeaponManager::GetWeaponMG_TWO();
        return (second ? weapon->MagazineTwo() : weapon->Magazine()).CurrValue();
    }

    float Reserve(int slot) const {
        if (m_host) return static_cast<float>(m_host->GetAmmo(slot));
        const StatValue* reserve = m_here->GetAmmo(slot);
        return reserve ? reserve->CurrValue() : 0;
    }

    float Capacity(int slot) const {
        if (m_host) return static_cast<float>(m_host->GetMagazineMax(slot));
        const WeaponItem* weapon = Weapon(slot);
        return weapon ? static_cast<float>(weapon->GetClipSize()) : 0;
    }

    /// Whether a slot's weapon can still hurt anything: a blade always, a gun while it has cartridges.
    bool CanFight(int slot) const {
        const WeaponItem* weapon = Weapon(slot);
        if (!weapon || weapon->IsMelee()) return weapon != nullptr;
        return Loaded(slot) + Reserve(slot) >= 1;
    }

    /// Whether it holds firearms and none of them has a cartridge left, in its magazine or its reserve.
    bool IsDry() const {
        bool armed = false;
        for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) {
            const WeaponItem* weapon = Weapon(slot);
            if (!weapon || weapon->IsMelee()) continue;
            if (CanFight(slot)) return false;
            armed = true;
        }
        return armed;
    }

    /// What the guns carry, magazines and reserves together, as a share of one full magazine each.
    float Supply() const {
        float supply = 0;
        for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) {
            const WeaponItem* weapon = Weapon(slot);
            if (weapon && !weapon->IsMelee()) supply += (Loaded(slot) + Reserve(slot)) / std::max(Capacity(slot), 1.0f);
        }
        return supply;
    }

private:
    AbstractWeaponManager& m_manager;
    WeaponManager* m_here = nullptr;
    NetWeaponsManager* m_host = nullptr;
};

/// One player's mind: where it is going, and how it got there.
class Pilot {
public:
    explicit Pilot(const Hands& hands) : m_hands(hands) {}

    /// Moves and aims the player, and names the HUD button that he wants tapped, if any.
    std::string_view Steer(const AbstractPlayerStat& player, const Arsenal* weapons) {
        const Vec2 me = player.Owner().Position();
        Object* enemy = NearestEnemy(me);
        ++m_frame;

        const Vec2 aim_point = enemy ? AimTarget::AimPointOf(*enemy).Position() : me;
        const bool in_sight = enemy && CanSee(me + Vec2{0, 1}, aim_point);
        const float distance = enemy ? glm::distance(me, enemy->Position()) : INFINITY;
        const WeaponItem* in_hand = weapons ? weapons->Manager().GetCurrWeapoItem() : nullptr;
        const bool melee = in_hand && in_hand->IsMelee();
        Aim(in_sight && distance < (melee ? kMeleeReach : kFiringRange) ? Normalized(aim_point - me - Vec2{0, 1})
                                                                        : Vec2{});
        UseWhatIsOffered();
        const bool hurt = player.m_health.CurrValue() < kHurt * player.m_health.Value();
        const std::string_view tap = weapons ? ButtonToTap(player, *weapons, in_sight ? enemy : nullptr, hurt) : "";
        Object* supplies = hurt ? NearestFirstAid(me) : nullptr;
        if (!supplies && weapons && weapons->IsDry()) supplies = NearestPickup<AmmoBox>(me, INFINITY);
        if (supplies) {
            Walk(Towards(me, *supplies));
        } else {
            Move(weapons, me, enemy, in_sight, distance, melee);
        }
        return tap;
    }

    void LetGo() const {
        for (const std::string_view name :
             {m_hands.m_horizontal, m_hands.m_vertical, m_hands.m_hfire, m_hands.m_vfire, m_hands.m_shoot}) {
            VirtualInput::Release(name, kBotHolder);
        }
    }

private:
    void Move(const Arsenal* weapons, Vec2 me, Object* enemy, bool in_sight, float distance, bool melee) {
        if (enemy && in_sight && !melee) {
            if (distance < kBackingOffRange || EnemiesAround(me, kClosingRange) >= kCrowdToBackAwayFrom) {
                return Walk(AwayFrom(me, enemy->Position()));
            }
            if (distance < kClosingRange) return Walk(Sidestep(me, enemy->Position()));
        }
        if (m_frame - m_choice_frame >= kFramesBetweenPaths || !m_goal) {
            m_goal = ChooseGoal(me, enemy, in_sight);
            if (Object* supplies = SuppliesWanted(weapons, me, in_sight)) m_goal = supplies;
            m_choice_frame = m_frame;
        }
        Walk(m_goal ? Towards(me, *m_goal) : Vec2{});
    }

    const Buttons& OwnButtons() const { return Constants::IS_TWO_PLAYER ? m_hands.m_sharing : m_hands.m_alone; }

    /// The super weapon into a crowd, at a boss or when hard pressed, another weapon when this one does little or has
    /// run dry, and a fresh magazine in a lull; one tap at a time, as a thumb would.
    std::string_view ButtonToTap(const AbstractPlayerStat& player, const Arsenal& weapons, Object* target, bool hurt) {
        if (m_frame - m_own_tap_frame < kFramesBetweenOwnTaps) return "";
        const Buttons& buttons = OwnButtons();
        std::string_view tap;
        if (target && IsSuperWeaponReady(buttons) &&
            (IsBoss(*target) ||
             EnemiesAround(player.Owner().Position(), kCrowdRadius) >= (hurt ? 1 : kCrowdForSuperWeapon))) {
            tap = buttons.m_super_weapon;
        } else if (BestSlot(weapons, target) != weapons.CurrentSlot()) {
            tap = buttons.m_weapons_change;
        } else if (!target && IsWorthReloading(weapons)) {
            tap = buttons.m_reload;
        }
        if (!tap.empty() && IsReady(tap)) {
            m_own_tap_frame = m_frame;
            return tap;
        }
        return "";
    }

    static bool IsSuperWeaponReady(const Buttons& buttons) {
        const Object* gauge = FindObject(buttons.m_super_weapon_gauge);
        const Image* dark = gauge ? gauge->Get<Image>() : nullptr;
        return dark && dark->FillAmount() <= 0;
    }

    /// What the slot's weapon does to the target in a second, reloads included; a hit counts no more than the
    /// target can take, and a knife only when nothing else can fire.
    static float Worth(const Arsenal& weapons, int slot, Object* target) {
        WeaponItem* weapon = weapons.Weapon(slot);
        if (!weapon || !weapons.CanFight(slot)) return 0;
        const CreatureStat* stat = target ? StatOf(*target) : nullptr;
        float per_hit = DamagePerHit(*weapon, stat);
        if (stat) per_hit = std::min(per_hit, stat->m_health.Value());
        if (weapon->IsMelee()) return per_hit * 1e-3f;
        const auto clip = static_cast<float>(std::max(weapon->GetClipSize(), 1));
        return per_hit * clip / (clip * std::max(weapon->GetFireRate(), 0.05f) + weapon->GetReloadSpeed());
    }

    /// The slot to hold: the one in hand unless another does much more, or it has run dry.
    static int BestSlot(const Arsenal& weapons, Object* target) {
        const int current = weapons.CurrentSlot();
        const float in_hand = Worth(weapons, current, target);
        int best = current;
        float best_worth = in_hand;
        for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) {
            const float worth = Worth(weapons, slot, target);
            if (worth > best_worth) best = slot, best_worth = worth;
        }
        return in_hand <= 0 || in_hand < kWorthSwitching * best_worth ? best : current;
    }

    static bool IsWorthReloading(const Arsenal& weapons) {
        const int slot = weapons.CurrentSlot();
        const WeaponItem* weapon = weapons.Weapon(slot);
        if (!weapon || weapon->IsMelee() || weapons.Manager().IsReload() || weapons.Reserve(slot) < 1) return false;
        return weapons.Loaded(slot) < kWorthReloading * weapons.Capacity(slot);
    }

    /// A box of cartridges when the guns run low while nothing is in sight.
    static Object* SuppliesWanted(const Arsenal* weapons, Vec2 me, bool in_sight) {
        if (in_sight || !weapons || weapons->Supply() >= kRunningLow) return nullptr;
        return NearestPickup<AmmoBox>(me);
    }

    static Vec2 Normalized(Vec2 v) { return glm::length(v) > 0 ? glm::normalize(v) : v; }

    /// A chest or safe on the way while nothing is in sight; an enemy, or the switch of the door in front of him;
    /// the coins last.
    static Object* ChooseGoal(Vec2 me, Object* enemy, bool in_sight) {
        if (!in_sight) {
            if (Object* offer = NearestOffer(me)) return offer;
        }
        if (enemy) {
            if (IsReachable(me, enemy->Position())) return enemy;
            if (Object* lock = SwitchToOpen(me)) return lock;
            return enemy;
        }
        if (Object* coin = NearestCoin(me)) return coin;
        return NearestEnemy(me, true);
    }

    /// Presses the action button, as briefly as a thumb would, where the goal offers something; never while a
    /// panel that stops the game covers the button.
    void UseWhatIsOffered() {
        VirtualInput::Release("Activate", kBotHolder);
        const InteractionZone* zone = m_goal ? m_goal->Get<InteractionZone>() : nullptr;
        if (!zone || !zone->IsOffering() || m_frame - m_press_frame < kFramesBetweenTaps || Time::Scale() <= 0) return;
        VirtualInput::Press("Activate", kBotHolder);
        m_press_frame = m_frame;
    }

    void Aim(Vec2 direction) const {
        if (direction == Vec2{}) {
            VirtualInput::Release(m_hands.m_hfire, kBotHolder);
            VirtualInput::Release(m_hands.m_vfire, kBotHolder);
            VirtualInput::Release(m_hands.m_shoot, kBotHolder);
            return;
        }
        VirtualInput::SetAxis(m_hands.m_hfire, direction.x, kBotHolder);
        VirtualInput::SetAxis(m_hands.m_vfire, direction.y, kBotHolder);
        VirtualInput::Press(m_hands.m_shoot, kBotHolder);
    }

    void Walk(Vec2 direction) const {
        VirtualInput::SetAxis(m_hands.m_horizontal, direction.x, kBotHolder);
        VirtualInput::SetAxis(m_hands.m_vertical, direction.y, kBotHolder);
    }

    /// Along the floor to the goal, asking the way again now and then.
    Vec2 Towards(Vec2 me, Object& goal) {
        if (&goal != m_path_goal.Get() || m_frame - m_path_frame >= kFramesBetweenPaths) {
            m_path_goal = &goal;
            m_path = Navigation::FindPath(me, goal.Position(), kFeetRadius);
            m_path_frame = m_frame;
        }
        auto& corners = m_path.m_corners;
        while (!corners.empty() && glm::distance(me, corners.front()) < kCornerReached) corners.erase(corners.begin());
        return Normalized((corners.empty() ? goal.Position() : corners.front()) - me);
    }

    /// Straight back, or as near to it as the walls allow.
    static Vec2 AwayFrom(Vec2 me, Vec2 threat) {
        const Vec2 back = Normalized(me - threat);
        for (const float turn : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f}) {
            if (IsClear(me, Turned(back, turn))) return Turned(back, turn);
        }
        return back;
    }

    /// Across the line of fire, changing sides now and then, or when a wall is in the way.
    Vec2 Sidestep(Vec2 me, Vec2 threat) {
        if (m_frame % kFramesOfASidestep == 0) m_side = -m_side;
        const Vec2 across = Turned(Normalized(threat - me), 90 * m_side);
        if (IsClear(me, across)) return across;
        m_side = -m_side;
        return -across;
    }

    const Hands& m_hands;
    Handle<Object> m_goal;
    Handle<Object> m_path_goal;
    Path m_path;
    long m_frame = 0;
    long m_path_frame = 0;
    long m_choice_frame = 0;
    long m_press_frame = -kFramesBetweenTaps;
    long m_own_tap_frame = -kFramesBetweenOwnTaps;
    float m_side = 1;
};

BotTally g_tally;
int g_tally_scene = -1;

/// Counts what happens in the scene for as long as it lives.
class Counting {
public:
    Counting() {
        if (g_tally_scene != World::SceneCount()) {
            g_tally = {.m_scene = World::SceneName(), .m_wallet_in = Settings::GetInt(Constants::MONEY)};
            g_tally_scene = World::SceneCount();
        }
        m_start = Time::Now();
    }
    ~Counting() {
        g_tally.m_seconds += Time::Now() - m_start;
        g_tally.m_left = World::SceneCount() != g_tally_scene;
        g_tally.m_wallet_out = Settings::GetInt(Constants::MONEY);
    }
    Counting(const Counting&) = delete;
    Counting& operator=(const Counting&) = delete;

private:
    double m_start = 0;
    Subscription m_killed = events::KILL.Listen([](int) { ++g_tally.m_kills; });
    Subscription m_picked = events::CHMONEY.Listen([](int coins) { g_tally.m_coins += coins; });
};

}  // namespace

const BotTally& LastBotTally() { return g_tally; }

void PlayAsBot(Driver& driver, double seconds, bool continues) {
    const int scene = World::SceneCount();
    const Counting counting;
    if (World::SceneName() == kShop) ShopAsBot(driver);
    std::array<Pilot, 2> pilots{Pilot(kHands[0]), Pilot(kHands[1])};
    int frames_since_tap = kFramesBetweenTaps;
    std::optional<Vec2> last_position;
    std::array<bool, 2> was_dead{};

    for (long left = std::lround(seconds / Driver::kFrame); left > 0 && World::SceneCount() == scene; --left) {
        const bool watching = IsActiveAt(kVideoPlaying);
        if (++frames_since_tap >= kFramesBetweenTaps && !watching) {
            if (const std::string button = ButtonToGoOn(continues); !button.empty()) {
                driver.Tap(button);
                frames_since_tap = 0;
            }
        }
        // In a networked level a device has one player of its own, whom the bot plays; the others are played on
        // their own devices.
        std::array<const AbstractPlayerStat*, 2> players{PlayerStat::GetPlayerStat_ONE(),
                                                         PlayerStat::GetPlayerStat_TWO()};
        std::array<std::optional<Arsenal>, 2> weapons;
        if (WeaponManager* one = WeaponManager::GetWeaponMG_ONE()) weapons[0].emplace(*one);
        if (WeaponManager* two = WeaponManager::GetWeaponMG_TWO()) weapons[1].emplace(*two);
        if (const NetPlayerStat* own = NetPlayerStat::GetPlayerStat_ONE()) {
            players = {own, nullptr};
            for (auto& held : weapons) held.reset();
            if (NetWeaponsManager* own_weapons = NetWeaponsManager::GetWeaponMG()) weapons[0].emplace(*own_weapons);
        }
        if (players[0]) {
            const Vec2 position = players[0]->Owner().Position();
            if (last_position) g_tally.m_walked += glm::distance(*last_position, position);
            last_position = position;
        }
        std::string_view hud_tap;
        bool anyone_standing = false;
        for (std::size_t i = 0; i < players.size(); ++i) {
            // A death is counted as it is seen, which on a network is this device's own player's alone.
            const bool dead = players[i] && players[i]->IsDead();
            if (dead && !was_dead[i]) ++g_tally.m_deaths;
            was_dead[i] = dead;
            if (players[i] && !dead) {
                anyone_standing = true;
                const std::string_view wanted = pilots[i].Steer(*players[i], weapons[i] ? &*weapons[i] : nullptr);
                if (hud_tap.empty()) hud_tap = wanted;
            } else {
                pilots[i].LetGo();
            }
        }
        if (!continues && !anyone_standing && players[0]) break;
        if (!hud_tap.empty() && frames_since_tap > 0 && !watching && Time::Scale() > 0) {
            driver.Tap(hud_tap);
        } else if (frames_since_tap > 0) {
            driver.Frame();
        }
    }
    for (const Pilot& pilot : pilots) pilot.LetGo();
}
