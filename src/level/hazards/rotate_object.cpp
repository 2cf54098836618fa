/*
 * Turns the object by speed times frame time, so the spin does not depend on the frame rate: at
 * 1000, a frame of 0.02 seconds adds 20 degrees.
 */
#include "level/hazards/rotate_object.h"

#include "platform/resources/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

void RotateObject::Describe(Fields& fields) { fields("m_speed_rot", m_speed_rot); }

void RotateObject::OnFrame() { Owner().SetLocalAngle(Owner().LocalAngle() + m_speed_rot * Time::Delta()); }
