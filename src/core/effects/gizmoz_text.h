#pragma once

#include <optional>
#include <string_view>

#include "platform/color.h"
#include "platform/math.h"

/// Labels for an editor's view of a scene. The running game draws none.
class GizmozText {
public:
    static void drawString(std::string_view /*text*/, Vec2 /*position*/, std::optional<Color> /*color*/ = {}) {}
};
