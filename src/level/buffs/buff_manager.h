#pragma once

#include <vector>

#include "core/constants.h"
#include "platform/scene/component.h"

class Buff;
class PlayerStat;

/// The buffs that run on one player: it starts them, advances them every frame, lets them go when they end, and
/// ends them all when a player is revived. The HUD hears of it through "BuffManager" and of each new buff
/// through "AddBuff".
class BuffManager : public Component {
public:
    /// Starts a buff in the lowest free icon slot, or restarts one of the same name in its own slot.
    void AddBuff(Buff* buff);
    void RestartLife(Constants::TypePlayer type_player);

    /// In the order in which they came.
    const std::vector<Buff*>& Buffs() const { return m_buffs; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Run(SceneEntered()); }
    void OnFrame() override;
    void OnDestroy() override;

    Routine SceneEntered();
    int FreeNumber() const;

    static constexpr float kAnnounceDelay = 1;

    std::vector<Buff*> m_buffs;
    Handle<PlayerStat> m_player_stat;
};
