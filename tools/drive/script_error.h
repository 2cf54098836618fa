#pragma once

#include <stdexcept>

/// A line of a script that is wrong, or that the game did not go along with.
class ScriptError : public std::runtime_error {
    using runtime_error::runtime_error;
};
