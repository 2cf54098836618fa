/*
 * Picks the scene's ambient colour by arrival, the latest winning, and describes its one field.
 */
#include "platform/graphics/ambient_light.h"

#include "platform/resources/fields.h"

Color AmbientLight::Current() {
    return All().empty() ? kWhite : std::ranges::max(All(), {}, &AmbientLight::Arrival)->m_color;
}

void AmbientLight::Describe(Fields& fields) { fields("color", m_color); }
