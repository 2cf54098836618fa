/*
 * A routine counts the children of "Enemy" at intervals: at five or fewer it shows the arrow, and
 * at none it hides the arrow and calls Win, which here broadcasts NextLevel. Between counts,
 * OnFrame keeps the arrow on player one and turned towards an enemy that is left.
 */
#include "level/flow/target_kill_all_enemy.h"

#include "core/events.h"
#include "core/player/player_stat.h"
#include "platform/resources/fields.h"

namespace {

// An empty container does not end the level until this wait is over, so enemies may still be added
// at the beginning.
constexpr float kTimeBeforeFirstCount = 20;
constexpr int kMostEnemiesForArrow = 5;

}  // namespace

void TargetKillAllEnemy::Describe(Fields& fields) {
    fields("m_time_check_all_enemy_destroy", m_time_check_all_enemy_destroy);
}

void TargetKillAllEnemy::OnFrame() {
    if (!m_shoow_arrow || !m_arrow || !m_player_one_stat) return;
    // The first child is read anew each frame, so the arrow moves on to another enemy when that
    // one leaves the container.
    if (!m_enemy_transform->Children().empty()) m_target = m_enemy_transform->Children().front();
    if (!m_target) return;
    m_arrow->SetPosition(m_player_one_stat->Owner().DrawnPosition());
    m_arrow->SetAngle(AngleOf(m_target->Position() - m_arrow->Position()));
}

void TargetKillAllEnemy::Prepare(Object& root) {
    m_enemy_transform = root.Find("Enemy");
    m_arrow = root.Find("Arrow");
    ShowArrow(false);
    if (m_enemy_transform) Run(CountEnemies());
}

AbstractPlayerStat* TargetKillAllEnemy::PlayerOne() const { return PlayerStat::m_player_stat_one; }

void TargetKillAllEnemy::Win() { events::NextLevel.Broadcast(); }

Routine TargetKillAllEnemy::CountEnemies() {
    co_await Seconds{kTimeBeforeFirstCount};
    // Asked once, after the wait: a subclass that answers false gets neither arrow nor win from
    // this routine.
    if (!KeepsCount()) co_return;
    m_player_one_stat = PlayerOne();
    while (true) {
        m_count_enemy = static_cast<int>(m_enemy_transform->Children().size());
        if (m_count_enemy == 0) break;
        if (m_count_enemy <= kMostEnemiesForArrow) ShowArrow(true);
        // The win can lag behind the last kill by up to this interval, five seconds by default.
        co_await Seconds{m_time_check_all_enemy_destroy};
    }
    ShowArrow(false);
    Win();
}

void TargetKillAllEnemy::ShowArrow(bool shown) {
    m_shoow_arrow = shown;
    if (m_arrow) m_arrow->SetActive(shown);
}
