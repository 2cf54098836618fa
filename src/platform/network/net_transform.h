#pragma once

#include <deque>
#include <optional>

#include "platform/network/net_component.h"

class Animator;

/// Carries an object's position, facing, gun angle and animation state to the other devices, quantised, on the
/// unreliable channel and only when they change; they show it a little late, gliding between what they heard.
/// The host moves it, or with `m_owner_moves` the device that owns it, as a player moves himself.
class NetTransform final : public NetComponent {
public:
    /// What one sample holds, as it crosses the wire.
    struct Sample {
        glm::ivec2 m_position{};
        bool m_faces_left = false;
        std::uint16_t m_gun_angle = 0;
        /// Into the animator's list of states; `kNoState` for none.
        std::uint16_t m_state = kNoState;

        /// Its bytes on the wire.
        static constexpr std::size_t kSize = 4 + 4 + 1 + 2 + 2;

        bool operator==(const Sample&) const = default;
        void Write(PacketWriter& out) const;
        void Read(PacketReader& in);
    };

    static constexpr std::uint16_t kNoState = 0xffff;
    /// Positions are sent in steps of this many units.
    static constexpr float kPositionStep = 0.01f;

    bool OwnerMoves() const { return m_owner_moves; }
    /// This device hears its motion rather than making it.
    bool IsFollower() const;

    /// The present state, quantised.
    Sample Take() const;
    /// Takes a sample at once, as on a spawn.
    void Place(const Sample& sample);
    /// A sample heard at that real time.
    void Hear(const Sample& sample, double now);
    /// The sample to send now, when one is due and something changed since the last sent; it repeats the last
    /// few times over, since any one of them may be lost.
    std::optional<Sample> Due(double now);

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
    void Show(const Sample& from, const Sample& to, float blend);

    struct Heard {
        Sample m_sample;
        double m_time;
    };

    bool m_owner_moves = false;
    Handle<Object> m_gun;
    Handle<Animator> m_animator;
    /// Samples a second, at most.
    float m_send_rate = 20;
    /// How far behind what it hears a follower shows the object, in seconds.
    float m_delay = 0.1f;

    std::deque<Heard> m_heard;
    std::optional<Sample> m_last_heard;
    /// The last sample heard was the one before it again: the thing stands still.
    bool m_heard_still = true;
    std::optional<Sample> m_last_sent;
    int m_repeats_left = 0;
    double m_next_send = 0;
};
