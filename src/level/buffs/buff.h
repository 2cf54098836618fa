#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/resources/asset.h"

class Picture;
class PlayerStat;

/// A timed effect on the players. There is one of each kind for the whole run, shared by every pickup, panel and
/// manager that hands it out, and it keeps its own running state. Whichever player's manager holds it, it acts on
/// player one, and on player two while he shares the device.
class Buff : public Asset {
public:
    /// Its icon's place in the HUD while it runs.
    int Number() const { return m_number; }
    void SetNumber(int number) { m_number = number; }
    /// A revived player loses it at once.
    bool IsClearIfDead() const { return m_is_clear_if_dead; }
    /// One of the same name restarts it.
    const std::string& Name() const { return m_name; }
    const Picture* Icon() const { return m_icon; }
    float TimeOfAction() const { return m_time_of_action; }
    /// The seconds that it still has.
    float CurrTime() const { return m_curr_time; }

    /// Starts it, or starts it again with its full time.
    virtual void Activate(int number) = 0;
    virtual void Process(float delta_time) = 0;
    /// Ends it at once and undoes what it did.
    virtual void Stop() = 0;
    virtual bool IsCompleted() const = 0;

    /// Whether it is still to be advanced in this frame. When both players hold it, only the first manager to ask
    /// does, or it would run out in half its time.
    bool TakeTurn(std::uint64_t frame);

    void Describe(Fields& fields) override;

protected:
    /// Player one, and player two while two play on this device; whoever is there.
    static std::vector<PlayerStat*> Players();

    void Load(const Node& document) override;

    int m_number = 0;
    bool m_is_clear_if_dead = false;
    std::string m_name;
    const Picture* m_icon = nullptr;
    float m_time_of_action = 10;
    float m_curr_time = 0;

private:
    static constexpr std::uint64_t kNoTurnYet = ~std::uint64_t{0};

    std::uint64_t m_turn_frame = kNoTurnYet;
};
