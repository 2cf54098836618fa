/*
 * Launches the fan from the eye's position and passes each shot to NetHost::SpawnFrom with the
 * eye's object.
 */
#include "net/net_eye_gun_boss_1.h"

#include "net/net_relay.h"
#include "platform/scene/object.h"

void NetEyeGunBoss_1::Launch(float first_angle, float step, int count) const {
    m_volley.LaunchFan(Owner().Position(), first_angle, step, count,
                       [this](Object& shot) { NetHost::SpawnFrom(shot, Owner()); });
}
