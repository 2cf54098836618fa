/*
 * A kill event raises two counts: the level's, which starts at 0 and is shown, and the total,
 * which is loaded at creation and stays in memory until OnDestroy stores it.
 */
#include "ui/hud/manager_kill_enemy.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/constants.h"
#include "core/events.h"
#include "platform/numbers.h"
#include "platform/scene/object.h"
#include "platform/services/settings.h"
#include "platform/widgets/text.h"

// Both counts stop at the largest number rather than wrap round.
void ManagerKillEnemy::Change(int kill) {
    // The sum is made in 64 bits, so 2147483647 + 1 is cut back to 2147483647 instead of
    // overflowing.
    m_kill = std::max(0, Saturated(std::int64_t{m_kill} + kill));
    m_kill_all = Saturated(std::int64_t{m_kill_all} + kill);
    m_text_kill->SetText(std::to_string(m_kill));
}

void ManagerKillEnemy::OnCreate() {
    m_text_kill = &Owner().Require<Text>("Panel/TextKill");
    m_kill_all = Settings::GetInt(Constants::KILL_ALL);
    m_text_kill->SetText("0");
}

void ManagerKillEnemy::OnEnable() {
    WhileEnabled(events::KILL.Listen([this](int kill) { Change(kill); }));
}

void ManagerKillEnemy::OnDestroy() {
    Settings::SetInt(Constants::KILL_ALL, m_kill_all);
    Settings::Save();
}
