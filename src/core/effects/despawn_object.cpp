/*
 * Offers two cues that return the object to the pool, one of them detaching it from its parent
 * first.
 */
#include "core/effects/despawn_object.h"

#include "platform/scene/cues.h"
#include "platform/scene/pool.h"

void DespawnObject::ListCues(Cues& cues) {
    cues("Despawn", [this] { Despawn(); });
    cues("DespawnAndParentNull", [this] { DespawnAndParentNull(); });
}

void DespawnObject::Despawn() { Pool::Despawn(Owner()); }

void DespawnObject::DespawnAndParentNull() {
    Owner().SetParent(nullptr);
    // Local scale is relative to the parent, so it is reset once the object has none.
    Owner().SetLocalScale({1, 1});
    Despawn();
}
