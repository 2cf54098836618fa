#pragma once

#include "platform/network/net_component.h"
#include "platform/scene/object.h"

/// The base of whoever aims by himself: keeps track of the nearest enemy that his gun has a clear line to.
class TargetSearch : public NetComponent {
public:
    /// The aim point of that enemy, or null.
    Object* EnemyTarget() const { return m_enemy_target; }

    /// Searches once, and says whether there is a target now.
    bool FindEnemyCircle();
    /// The first enemy in a direction, unless an obstacle comes before it.
    Object* FindEnemyRayCastGet(Vec2 direction) const;

    void Describe(Fields& fields) override;

    float m_time_find_enemy = 0.05f;
    float m_radius_find_enemy = 10;

protected:
    /// Searches on and on, after a second's delay.
    Routine KeepSearching();

    /// While this is false there is no target.
    virtual bool WantsTarget() const { return true; }
    /// After every search, whether or not it changed the target.
    virtual void OnSearched() {}

    /// Where the search looks from. Set it before searching.
    Handle<Object> m_gun_slot;
    Handle<Object> m_enemy_target;

private:
    Object* NearestEnemyInSight() const;
    void SetTarget(Object* target);
};
