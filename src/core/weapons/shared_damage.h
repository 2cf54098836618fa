#pragma once

#include <memory>

struct DamageBox;

/// A shooter's packet, which it goes on rewriting while its shots are in the air.
using SharedDamage = std::shared_ptr<DamageBox>;
