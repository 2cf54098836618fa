/*
 * Listens to its object's TakeDamage from when it is enabled, and copies each packet into a vector
 * in order of arrival.
 */
#pragma once

#include <vector>

#include "core/stats/take_damage.h"

/// Notes every packet that reaches its object.
class HitLog : public Component {
public:
    int Count() const { return static_cast<int>(m_hits.size()); }

    std::vector<DamageBox> m_hits;

private:
    void OnEnable() override {
        WhileEnabled(Owner().Get<TakeDamage>()->DelegateOnDamage.Listen(
            [this](const DamageBox& packet) { m_hits.push_back(packet); }));
    }
};
