#pragma once

#include <cstdint>

#include "platform/math.h"
#include "platform/sole.h"

/// The game's one source of chance. The same seed gives the same draws on every machine.
class Random : public Sole<Random> {
public:
    explicit Random(std::uint64_t seed) : m_seed(seed), m_state(seed) {}

    /// Starts over from the seed that the engine was given: the clock's in the game, a fixed one in a script.
    static void Reseed() { Get().m_state = Get().m_seed; }

    /// A whole number from `min` up to but not including `max`; `min` when there is none.
    static int Int(int min, int max);
    /// 0 to 99.
    static int Percent() { return Int(0, 100); }
    /// A real number from `min` to `max`, both included.
    static float Real(float min, float max);
    /// A point of the disc of radius 1.
    static Vec2 InDisc();

    /// An element of a list that is not empty.
    static const auto& Pick(const auto& list) { return list[Int(0, static_cast<int>(list.size()))]; }

private:
    std::uint32_t Next();

    std::uint64_t m_seed;
    std::uint64_t m_state;
};
