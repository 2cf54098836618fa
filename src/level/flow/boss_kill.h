#pragma once

#include "platform/scene/component.h"

/// Ends a boss level a few seconds after the boss has died.
class BossKill : public Component {
protected:
    void OnEnable() override;

    virtual void RestartCountdown();
    virtual void Win();

private:
    Routine Countdown();
};
