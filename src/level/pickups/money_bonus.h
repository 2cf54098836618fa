#pragma once

#include "core/services/clip_names.h"
#include "platform/scene/object.h"

/// A coin: it flies to the first player who comes near, and pays when it reaches him.
class MoneyBonus : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override { m_target = nullptr; }
    void OnFrame() override;

    void Pay();

    int m_money = 1;  ///< before the multipliers
    const Template* m_shine = nullptr;
    SoundName m_sound_money;
    /// Should he leave the game, the coin lies where it is for the next player.
    Handle<Object> m_target;
    float m_speed_move = 2;
    float m_distance_to_take = 0.2f;
};
