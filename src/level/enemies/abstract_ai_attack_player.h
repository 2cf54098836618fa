#pragma once

#include "core/player/abstract_player_stat.h"

/// What an enemy does about a player. Its brain gives it the target and enables it, and hears when the target is lost.
class AbstractAIAttackPlayer : public Component {
public:
    void SetTargetPlayer(AbstractPlayerStat* player) { m_target_player = player; }

    /// Gives the target back to the brain; false when none listens.
    bool ToFindPlayer() const {
        const bool is_heard = OnFindPlayer.HasListeners();
        OnFindPlayer.Raise();
        return is_heard;
    }

    Event<> OnFindPlayer;
    Handle<AbstractPlayerStat> m_target_player;
};
