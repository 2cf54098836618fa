#pragma once

#include <string_view>

/// Finds the operation that an animation event names. A component lists what it offers:
///
///     void ListCues(Cues& cues) override { cues("OnAttack", [this] { OnAttack(); }); }
class Cues {
public:
    enum class Mode { Call, OnlyFind };

    Cues(std::string_view wanted, Mode mode) : m_wanted(wanted), m_mode(mode) {}

    void operator()(std::string_view name, const auto& operation) {
        if (name != m_wanted) return;
        m_found = true;
        if (m_mode == Mode::Call) operation();
    }

    bool Found() const { return m_found; }

private:
    std::string_view m_wanted;
    Mode m_mode;
    bool m_found = false;
};
