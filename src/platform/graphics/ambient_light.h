#pragma once

#include "platform/color.h"
#include "platform/graphics/listed.h"

/// The light on the scene's floors and walls where no lamp reaches.
class AmbientLight : public Listed<AmbientLight> {
public:
    explicit AmbientLight(Color color = kWhite) : m_color(color) {}

    /// That of the one enabled last; white in a scene without one.
    static Color Current();

    void Describe(Fields& fields) override;

private:
    Color m_color;
};
