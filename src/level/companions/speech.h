#pragma once

#include <string>

#include "platform/color.h"
#include "platform/math.h"

class Fields;
class Object;

/// A line from the level's own table of texts, and the bubble that it is said in.
struct Speech {
    /// Replaces the text by the table's, if that has the key.
    void Translate();
    void Say(Object& speaker) const;

    /// Lists them among its owner's own fields.
    void Describe(Fields& fields);

    std::string m_base_text = "*";
    Vec2 m_pos{};
    Color m_color{};
    float m_time = 3;
    std::string m_key_language = "1";
};
