#pragma once

class NetComponent;

/// What every networked projectile does alike: the host carries the packet and ends the shot, which then goes on
/// every device at once.
struct NetAbstractBullet {
    /// On a device that does not host it only warns.
    static void DestroyEverywhere(NetComponent& shot);
};
