#pragma once

#include <string_view>
#include <vector>

#include "core/player/player_stat.h"
#include "support/bus_listeners.h"
#include "support/journey_test.h"

/// A boss's arena with its mission panel out of the way, and player one there to fight, not to lose.
class BossArenaTest : public JourneyTest, protected BusListeners {
protected:
    void Enter(std::string_view scene) {
        LoadScene(scene);
        Wait(2.5);
        Tap("PanelBoost/Panel/ButtonPlay");
        Wait(1);
        Player().m_health.SetBaseValue(1e9f);
        Player().CurrAllValueToMax();
    }

    static PlayerStat& Player() { return *PlayerStat::GetPlayerStat_ONE(); }

    /// The states that a boss acts on from now on, until so many have come or the seconds have run out.
    template <class Brain>
    std::vector<typename Brain::BossState> NextStates(std::size_t count, double seconds, const Brain& brain) {
        using State = typename Brain::BossState;
        std::vector<State> states;
        State last = brain.State();
        (void)WaitUntil(seconds, [&] {
            if (brain.State() != last && brain.State() != State::IDLE) states.push_back(brain.State());
            last = brain.State();
            return states.size() >= count;
        });
        return states;
    }
};
