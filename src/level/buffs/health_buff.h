#pragma once

#include "level/buffs/buff.h"

/// Heals every living player a little at a time while it runs.
class HealthBuff final : public Buff {
public:
    void Activate(int number) override;
    void Process(float delta_time) override;
    void Stop() override;
    bool IsCompleted() const override { return m_is_completed; }

    void Describe(Fields& fields) override;

private:
    void Heal() const;

    int m_value = 1;       ///< health for each heal
    float m_duration = 1;  ///< seconds from one heal to the next
    float m_colldown = 0;  ///< seconds to the next heal
    bool m_is_completed = true;
};
