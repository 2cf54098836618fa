/*
 * Declares a wake-up zone whose one link, listed as a field, names the boss.
 */
#pragma once

#include "level/bosses/wake_up_zone.h"

class MiniBossAiScarab;

/// Wakes the king scarab.
class ActivatorMiniBossKingScarab : public WakeUpZone {
public:
    void Describe(Fields& fields) override;

protected:
    void Wake() override;

private:
    Handle<MiniBossAiScarab> m_boss;
};
