#pragma once

#include <string>

#include "platform/color.h"
#include "platform/scene/object.h"

/// A line for a speech bubble.
struct MonologParam {
    Handle<Object> m_transform;  ///< the speaker
    Vec2 m_pos{};                ///< from the speaker to the bubble
    Color m_color;
    std::string m_text;
    float m_time = 0;  ///< seconds that it stays
};
