#pragma once

#include "core/services/clip_names.h"
#include "level/props/interaction_zone.h"

class Picture;
class Sprite;

/// A safe with a sum in it, more or less, that is paid for watching a video. One in ten holds twice as much.
class SafeWithMoney : public InteractionZone {
public:
    void SetSpriteSafe(bool is_open);

    void Describe(Fields& fields) override;

private:
    static constexpr int kLuckyPercent = 9;
    static constexpr int kLeastChange = -200;
    static constexpr int kMostChange = 200;

    void OnCreate() override;
    /// A paid safe has nothing more to give.
    bool HasOffer() const override { return !m_is_take; }
    void Interact() override;
    void Pay();

    /// Before the wallet's multipliers.
    int Sum() const { return m_is_x2 ? 2 * m_money : m_money; }

    int m_money = 1000;
    SoundName m_sound_money;
    bool m_is_x2 = false;
    const Picture* m_sprite_open = nullptr;
    const Picture* m_sprite_close = nullptr;
    Handle<Sprite> m_sprite_renderer;
    bool m_is_take = false;
};
