#pragma once

#include "level/flow/enemy_orders.h"
#include "platform/scene/object.h"

/// Keeps its first child, an enemy, asleep until something enters its trigger, and stands in for it in the count.
class EnemyCreator : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    void OnStart() override { JoinEnemies(); }

    void JoinEnemies();
    /// Lets an enemy loose in its place, and retires.
    void Release(Object* enemy);

private:
    EnemyOrders m_orders;
    Handle<Object> m_enemy;
    Handle<Object> m_parent;
    bool m_is_parent = false;
};
