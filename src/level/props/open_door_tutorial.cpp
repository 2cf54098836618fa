/*
 * Shows and hides a hint as player one enters and leaves the trigger, until the watched door is
 * seen open. OnStart reads from the settings whether that has already happened; OnFrame polls the
 * door and lets Finish record it.
 */
#include "level/props/open_door_tutorial.h"

#include "core/player/player_stat.h"
#include "level/props/door.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"
#include "platform/services/settings.h"

namespace {

constexpr std::string_view kShow = "Show";
constexpr std::string_view kHide = "Hide";

}  // namespace

void OpenDoorTutorial::Describe(Fields& fields) {
    fields("m_door", m_door);
    fields("m_activate_tutorial", m_activate_tutorial);
    fields.Sibling(m_animator);
}

void OpenDoorTutorial::OnTriggerEnter(Collider& other) {
    if (!m_is_door_activate && IsPlayerOne(other)) m_animator->Play(kShow);
}

void OpenDoorTutorial::OnTriggerExit(Collider& other) {
    if (!m_is_door_activate && IsPlayerOne(other)) m_animator->Play(kHide);
}

void OpenDoorTutorial::OnStart() {
    m_animator->Play(kHide);
    m_is_door_activate = Settings::GetInt(m_activate_tutorial) != 0;
    m_player_stat_1 = PlayerStat::GetPlayerStat_ONE();
}

void OpenDoorTutorial::OnFrame() {
    // It does not matter who opened the door, or whether the hint was ever shown.
    if (!m_is_door_activate && m_door && !m_door->IsClose()) Finish();
}

bool OpenDoorTutorial::IsPlayerOne(const Collider& other) {
    if (!other.Owner().HasTag("Player")) return false;
    // Player one may not have existed at OnStart, so the lookup is repeated until it succeeds.
    if (!m_player_stat_1) m_player_stat_1 = PlayerStat::GetPlayerStat_ONE();
    return m_player_stat_1 && &m_player_stat_1->Owner() == &other.Owner();
}

void OpenDoorTutorial::Finish() {
    m_is_door_activate = true;
    Settings::SetInt(m_activate_tutorial, 1);
    Settings::Save();
    // A hint that is already hidden does not play its hiding again.
    if (m_animator->State() != kHide) m_animator->Play(kHide);
}
