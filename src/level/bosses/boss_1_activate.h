/*
 * Declares a wake-up zone with a link to the boss it activates.
 */
#pragma once

#include "level/bosses/wake_up_zone.h"

class BossAI_1;

/// Wakes the boss.
class Boss_1_Activate : public WakeUpZone {
public:
    void Describe(Fields& fields) override;

protected:
    void Wake() override;

private:
    Handle<BossAI_1> m_boss_ai_1;
};
