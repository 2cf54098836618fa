#pragma once

#include "level/enemies/ai_zombie.h"

/// The brain of a networked enemy. It thinks on the host alone; the other devices see what it decides through the
/// enemy's motion.
class NetAIZombie final : public AIZombie {
public:
    void OnDamage(Object* from_object) override;

protected:
    void OnFrame() override;

    /// The player of any connection, the host's own among them; none while that one has no player yet.
    std::optional<AbstractPlayerStat*> ChoosePlayer() const override;
    AbstractPlayerStat* LookForPlayer() const override;
    void Vanish() override;
};
