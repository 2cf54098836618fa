/*
 * Builds the networked prefabs of characters and weapons, and the projectile prefabs, from the
 * catalogue and checks that they carry the components that network play needs. No devices are
 * connected: a prefab is built, inspected and dropped. The names come from the asset folders, so a
 * newly added item is covered without a change here, and the failure messages carry its name.
 */
#include "core/items/body_item.h"
#include "core/items/weapon_item.h"
#include "net/net_bullet.h"
#include "net/net_guns.h"
#include "net/net_player_controller.h"
#include "net/net_player_stat.h"
#include "net/net_rocket.h"
#include "net/net_weapons_manager.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_transform.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/template.h"
#include "support/engine_test.h"

namespace {

using NetTemplates = EngineTest;

TEST_F(NetTemplates, EveryCharacterHasANetworkedBodyThatHisDeviceMoves) {
    for (const std::string& name : Catalogue::List("Items/Body", ".yaml")) {
        const BodyItem& character = *Catalogue::Find<BodyItem>(name);
        if (character.IsHide()) continue;  // the network's own test figures
        // This has to be an ASSERT, since the next line builds from the pointer; a missing prefab
        // therefore ends the test, and the characters after it go unchecked.
        ASSERT_NE(character.GetNetBodyPrefab(), nullptr) << name;
        const std::unique_ptr<Object> body = character.GetNetBodyPrefab()->Build();
        EXPECT_NE(body->Get<NetIdentity>(), nullptr) << name;
        EXPECT_NE(body->Get<NetPlayerStat>(), nullptr) << name;
        EXPECT_NE(body->Get<NetPlayerController>(), nullptr) << name;
        EXPECT_NE(body->Get<NetWeaponsManager>(), nullptr) << name;
        ASSERT_NE(body->Get<NetTransform>(), nullptr) << name;
        EXPECT_TRUE(body->Get<NetTransform>()->OwnerMoves()) << name;
    }
}

TEST_F(NetTemplates, EveryWeaponHasANetworkedGunAndEveryNetworkedShotIsSpawnedEverywhere) {
    for (const std::string& name : Catalogue::List("Items/Weapons", ".yaml")) {
        const WeaponItem& weapon = *Catalogue::Find<WeaponItem>(name);
        if (!weapon.GetWeaponPrefab()) continue;  // the tests' own
        ASSERT_NE(weapon.GetNetWeaponPrefab(), nullptr) << name;
        const std::unique_ptr<Object> gun = weapon.GetNetWeaponPrefab()->Build();
        EXPECT_NE(NetAbstractGun::Of(gun->Get<AbstractGun>()), nullptr) << name;
    }
    for (const std::string& name : Catalogue::List("Prefabs/Net/Projectiles", ".yaml")) {
        const std::unique_ptr<Object> shot = Catalogue::Find<Template>(name)->Build();
        EXPECT_NE(shot->Get<NetIdentity>(), nullptr) << name;
        const AbstractBullet* bullet = shot->Get<AbstractBullet>();
        // A prefab without an AbstractBullet gives null here, and a dynamic_cast of null is null
        // again, so it fails this check instead of crashing.
        EXPECT_TRUE(dynamic_cast<const NetStraightBullet*>(bullet) || dynamic_cast<const NetRocket*>(bullet)) << name;
        // Only a rocket is asked for a NetTransform; a straight bullet passes without one.
        if (dynamic_cast<const NetRocket*>(bullet)) {
            EXPECT_NE(shot->Get<NetTransform>(), nullptr) << name << " flies on the host alone";
        }
    }
}

}  // namespace
