/*
 * Keeps the list of buffs running on one player. AddBuff starts or restarts them, OnFrame drops
 * the completed ones and advances the rest, and revival or destruction stops them all.
 */
#include "level/buffs/buff_manager.h"

#include "core/events.h"
#include "core/player/player_stat.h"
#include "level/buffs/buff.h"
#include "platform/scene/time.h"

void BuffManager::AddBuff(Buff* buff) {
    if (!buff || (m_player_stat && m_player_stat->IsDead())) return;
    const auto running = std::ranges::find(m_buffs, buff->Name(), &Buff::Name);
    // A restart keeps the buff's slot and its place in the list, and broadcasts nothing.
    if (running != m_buffs.end()) {
        (*running)->Activate((*running)->Number());
        return;
    }

    buff->Activate(FreeNumber());
    m_buffs.push_back(buff);
    events::AddBuff.Broadcast(buff);
}

// Whoever is revived, every buff ends.
void BuffManager::RestartLife(Constants::TypePlayer /*type_player*/) {
    // Stopping comes before erasing, since a buff dropped from the list would no longer be told to
    // undo its effect.
    for (Buff* buff : m_buffs) buff->Stop();
    std::erase_if(m_buffs, [](const Buff* buff) { return buff->IsClearIfDead(); });
}

void BuffManager::OnCreate() { m_player_stat = Owner().Get<PlayerStat>(); }

void BuffManager::OnEnable() {
    WhileEnabled(events::RestartLife.Listen([this](Constants::TypePlayer player) { RestartLife(player); }));
}

void BuffManager::OnFrame() {
    // A buff that runs out in the loop below stays listed, with its slot taken, until the next
    // frame.
    std::erase_if(m_buffs, [](const Buff* buff) { return buff->IsCompleted(); });
    for (Buff* buff : m_buffs) {
        if (buff->TakeTurn(Time::FrameCount())) buff->Process(Time::Delta());
    }
}

// Nothing that a buff does may outlive the level.
void BuffManager::OnDestroy() {
    for (Buff* buff : m_buffs) buff->Stop();
    m_buffs.clear();
}

Routine BuffManager::SceneEntered() {
    co_await Seconds{kAnnounceDelay};
    events::BuffManager.Broadcast(this);
}

// With slots 0 and 2 taken, this gives 1.
int BuffManager::FreeNumber() const {
    int number = 0;
    while (std::ranges::find(m_buffs, number, &Buff::Number) != m_buffs.end()) ++number;
    return number;
}
