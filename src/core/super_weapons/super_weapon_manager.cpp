/*
 * Joins the activation event to Attack: while enabled it listens for the event, and attacks if the
 * player type named there is that of the player on its parent. Without such a player it ignores
 * the event.
 */
#include "core/super_weapons/super_weapon_manager.h"

#include "core/events.h"
#include "core/player/abstract_player_stat.h"
#include "platform/scene/object.h"

void SuperWeaponManager::OnCreate() {
    m_player_stat = Owner().Find<AbstractPlayerStat>("..");
    m_aim_rot = Owner().Find("../AIM");
}

void SuperWeaponManager::OnEnable() {
    WhileEnabled(events::SuperWeaponActivate.Listen(
        [this](Constants::TypePlayer player, int level) { SuperWeaponActivate(player, level); }));
}

void SuperWeaponManager::SuperWeaponActivate(Constants::TypePlayer player, int /*level*/) {
    if (m_player_stat && m_player_stat->GetTypePlayer() == player) Attack();
}
