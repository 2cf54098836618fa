/*
 * Loads the character chosen for one player, puts its body into the world where this object
 * stands, and then tells the camera and the HUD about it. The work is split over two stages:
 * OnCreate picks the item and builds the body, and OnStart broadcasts from the two members that
 * OnCreate filled, so it relies on that having run to its end.
 */
#include "level/flow/player_creators.h"

#include "core/events.h"
#include "core/player/player_controller.h"
#include "core/player/player_stat.h"
#include "platform/resources/fields.h"
#include "platform/scene/world.h"
#include "platform/services/settings.h"

void PlayerCreators::Describe(Fields& fields) {
    fields("m_player_type", m_player_type);
    fields("m_character_selected", m_character_selected);
    fields("m_is_double_radius_find_player", m_is_double_radius_find_player);
}

void PlayerCreators::OnCreate() {
    // In a one-player game the second player's creator switches itself off before anything is
    // loaded, so no second body appears.
    if (IsPlayerTwo() && !Constants::IS_TWO_PLAYER) {
        Owner().SetActive(false);
        return;
    }
    LoadCharacter();
    CreatePlayer(IsPlayerTwo() ? *m_body_item->GetBodyPrefab_2() : *m_body_item->GetBodyPrefab());
}

void PlayerCreators::OnStart() {
    // Half a screen has no room for a camera that leads the aim.
    Object* camera_target = m_player->Find(Constants::IS_TWO_PLAYER ? "AIM" : "AIM/CameraTarget");
    (IsPlayerTwo() ? events::SetTrsfToCam_2 : events::SetTrsfToCam).Broadcast(camera_target);
    events::SuperWeaponIconUpdate.Broadcast(m_player_type, m_body_item->SuperWeaponIcon());
}

void PlayerCreators::LoadCharacter() {
    const char* key = IsPlayerTwo() ? "CHARACTER_SELECTED_2" : "CHARACTER_SELECTED";
    m_character_selected = Settings::GetString(key, m_character_selected);
    // A saved key that matches no item falls back to kFirst, so the lookup below finds something
    // as long as kFirst itself is a known item.
    if (!BodyItem::Find(m_character_selected)) m_character_selected = BodyItem::kFirst;
    m_body_item = BodyItem::Find(m_character_selected);
    m_body_item->LoadUpgrades();
}

void PlayerCreators::CreatePlayer(const Template& body) {
    m_player = &World::Instantiate(body, Owner().Position());
    if (auto* stat = m_player->Get<PlayerStat>()) stat->TakeBasesFrom(*m_body_item);
    if (auto* controller = m_player->Get<PlayerController>(); controller && m_is_double_radius_find_player) {
        // Doubles whatever radius the body's template brought, on this instance alone.
        controller->m_radius_find_enemy *= 2;
    }
}
