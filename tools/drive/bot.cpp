#include "drive/bot.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "core/player/player_stat.h"
#include "drive/driver.h"
#include "drive/paths.h"
#include "level/enemies/creature_stat.h"
#include "level/flow/target_level.h"
#include "level/pickups/money_bonus.h"
#include "level/props/chests_weapon.h"
#include "level/props/door.h"
#include "level/props/door_lock.h"
#include "level/props/safe_with_money.h"
#include "platform/input/virtual_input.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"
#include "platform/widgets/control.h"

namespace {

/// The buttons by which a player goes on, most urgent first. A video is watched to its end, never closed early.
constexpr std::array<std::string_view, 7> kButtonsToGoOn = {
    "PanelRespawnPlayerOne/Panel/ButtonRespawn",
    "PanelRespawnPlayerTwo/Panel/ButtonRespawn",
    "PanelGameOver/ImageFade/ButtonADRestartGame",
    "PanelWeaponTakeOk/Panel/ButtonPlay",
    "PanelSafeMoney/Panel/ButtonAD",
    "PanelRateUs/ImageFade/ButtonBack",
    "PanelBoost/Panel/ButtonPlay",
};

/// The virtual controls of one player's sticks.
struct Hands {
    std::string_view m_horizontal, m_vertical, m_hfire, m_vfire, m_shoot;
};

constexpr std::array<Hands, 2> kHands = {{
    {"Horizontal", "Vertical", "HFire", "VFire", "Shoot"},
    {"Horizontal2", "Vertical2", "HFire2", "VFire2", "Shoot2"},
}};

/// What the bot holds is its own, so that a stick the window shows doesn't let go of it.
const int kHolder = 0;
constexpr VirtualInput::Holder kBotHolder = &kHolder;

// Distances in world units: it fires from afar, closes in on what it can't see, and backs off from what comes near.
constexpr float kFiringRange = 8.5f;
constexpr float kClosingRange = 5.5f;
constexpr float kBackingOffRange = 2.6f;
constexpr float kFeetRadius = 0.35f;
constexpr float kCornerReached = 0.3f;
constexpr float kLookAhead = 1.2f;
constexpr float kOfferReach = 20;

constexpr int kFramesBetweenTaps = 30;
constexpr int kFramesBetweenPaths = 20;
constexpr int kFramesOfASidestep = 80;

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

/// The nearest enemy still to be killed, sleeping or awake, bosses included.
Object* NearestEnemy(Vec2 from) {
    Object* nearest = nullptr;
    float best = INFINITY;
    const auto consider = [&](Object& enemy) {
        if (!enemy.IsActive()) return;
        if (const CreatureStat* stat = enemy.Get<CreatureStat>(); stat && stat->IsDead()) return;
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

/// One player's mind: where it is going, and how it got there.
class Pilot {
public:
    explicit Pilot(const Hands& hands) : m_hands(hands) {}

    void Steer(const PlayerStat& player) {
        const Vec2 me = player.Owner().Position();
        Object* enemy = NearestEnemy(me);
        ++m_frame;

        const Vec2 aim_point = enemy ? AimTarget::AimPointOf(*enemy).Position() : me;
        const bool in_sight = enemy && CanSee(me + Vec2{0, 1}, aim_point);
        const float distance = enemy ? glm::distance(me, enemy->Position()) : INFINITY;
        Aim(in_sight && distance < kFiringRange ? Normalized(aim_point - me - Vec2{0, 1}) : Vec2{});
        UseWhatIsOffered();

        if (enemy && in_sight && distance < kBackingOffRange) return Walk(AwayFrom(me, enemy->Position()));
        if (enemy && in_sight && distance < kClosingRange) return Walk(Sidestep(me, enemy->Position()));
        if (m_frame - m_choice_frame >= kFramesBetweenPaths || !m_goal) {
            m_goal = ChooseGoal(me, enemy, in_sight);
            m_choice_frame = m_frame;
        }
        Walk(m_goal ? Towards(me, *m_goal) : Vec2{});
    }

    void LetGo() const {
        for (const std::string_view name :
             {m_hands.m_horizontal, m_hands.m_vertical, m_hands.m_hfire, m_hands.m_vfire, m_hands.m_shoot}) {
            VirtualInput::Release(name, kBotHolder);
        }
    }

private:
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
        return NearestCoin(me);
    }

    /// Presses the action button, as briefly as a thumb would, where the goal offers something.
    void UseWhatIsOffered() {
        VirtualInput::Release("Activate", kBotHolder);
        const InteractionZone* zone = m_goal ? m_goal->Get<InteractionZone>() : nullptr;
        if (!zone || !zone->IsOffering() || m_frame - m_press_frame < kFramesBetweenTaps) return;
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
    float m_side = 1;
};

}  // namespace

void PlayAsBot(Driver& driver, double seconds) {
    const int scene = World::SceneCount();
    std::array<Pilot, 2> pilots{Pilot(kHands[0]), Pilot(kHands[1])};
    int frames_since_tap = kFramesBetweenTaps;

    for (long left = std::lround(seconds / Driver::kFrame); left > 0 && World::SceneCount() == scene; --left) {
        if (++frames_since_tap >= kFramesBetweenTaps) {
            for (const std::string_view button : kButtonsToGoOn) {
                if (!IsReady(button)) continue;
                driver.Tap(button);
                frames_since_tap = 0;
                break;
            }
        }
        const std::array<const PlayerStat*, 2> players{PlayerStat::GetPlayerStat_ONE(),
                                                       PlayerStat::GetPlayerStat_TWO()};
        for (std::size_t i = 0; i < players.size(); ++i) {
            if (players[i] && !players[i]->IsDead()) {
                pilots[i].Steer(*players[i]);
            } else {
                pilots[i].LetGo();
            }
        }
        if (frames_since_tap > 0) driver.Frame();
    }
    for (const Pilot& pilot : pilots) pilot.LetGo();
}
