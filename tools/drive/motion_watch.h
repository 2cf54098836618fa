#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/math.h"

/// Watches, frame by frame, what this device shows of the objects that other devices move: the players of the
/// others and, away from the host, the enemies. A follower that glides moves a little each frame and turns without
/// jumping; one that falls behind and catches up jumps ahead, and one that overshoots steps back.
class MotionWatch {
public:
    /// Looks at every follower once; call it after each frame.
    void Look();
    /// "followers N frames N largest-step S NAME jumps N reversals N": how many were followed, over how many frames,
    /// the longest step of one frame in units and what took it, how many steps were longer than a sprinter runs in a
    /// frame, and how many turned back by more than a right angle at speed.
    std::string Report() const;

private:
    struct Track {
        Vec2 m_position;
        Vec2 m_step{};
        long m_frame = 0;
    };

    std::map<std::uint32_t, Track> m_tracks;
    long m_frame = 0;
    float m_largest_step = 0;
    std::string m_largest_mover;
    int m_jumps = 0;
    int m_reversals = 0;
};
