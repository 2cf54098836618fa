/*
 * Ends a shot through the server that its network identity belongs to; a device without that role
 * logs a warning and leaves the shot alone.
 */
#include "net/net_abstract_bullet.h"

#include "platform/log.h"
#include "platform/network/net_component.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"

void NetAbstractBullet::DestroyEverywhere(NetComponent& shot) {
    if (!shot.IsServer()) {
        Log::Warning("destroy_bullet called on a device that does not host the shot");
        return;
    }
    shot.Identity()->Server()->Destroy(shot.Owner());
}
