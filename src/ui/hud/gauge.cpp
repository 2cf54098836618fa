/*
 * Tests before it waits, so a player already there costs no 0.1 s.
 */
#include "ui/hud/gauge.h"

namespace {

constexpr Seconds kLookAgain{0.1f};

}  // namespace

Routine WaitForPlayer(std::function<bool()> is_found) {
    while (!is_found()) co_await kLookAgain;
}
