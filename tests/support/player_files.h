#pragma once

#include <optional>
#include <string>

#include "platform/files.h"
#include "support/engine_test.h"

/// A test of `Fixture` whose game keeps the player's files in a folder of the test's own, so that what it writes
/// there can be read.
template <class Fixture>
class WithPlayerFiles : public Fixture {
protected:
    WithPlayerFiles() {
        this->m_options.m_data_folder = m_data.Path();
        this->Restart();
    }
    // The game writes as it ends, so it ends before its folder goes.
    ~WithPlayerFiles() override { this->m_engine.reset(); }

    /// Nothing while the game has not written it.
    std::optional<std::string> PlayerFile(const std::string& name) const {
        return ReadFile(m_data.Path() + "/" + name);
    }
    std::string Analytics() const { return PlayerFile("analytics.log").value_or(""); }

    TemporaryFolder m_data;
};
