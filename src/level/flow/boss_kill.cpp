/*
 * Waits a while after the boss's death before broadcasting the win; another such death during the
 * wait starts it over, so the two lead to one win.
 */
#include "level/flow/boss_kill.h"

#include "core/events.h"

namespace {

constexpr float kVictoryDelay = 3;

}  // namespace

void BossKill::OnEnable() {
    WhileEnabled(events::BossIsDead.Listen([this] { RestartCountdown(); }));
}

void BossKill::RestartCountdown() {
    StopRoutines();
    Run(Countdown());
}

void BossKill::Win() { events::NextLevel.Broadcast(); }

Routine BossKill::Countdown() {
    co_await Seconds{kVictoryDelay};
    Win();
}
